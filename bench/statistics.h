#pragma once

#include <vector>

// The figures the tables quote for a set of samples.
struct Summary {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Summary summarize(std::vector<double> samples);

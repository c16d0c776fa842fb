#pragma once

#include <string>

// One row of the benchmark table, printed as a Markdown table row so that
// bench.sh can gather the rows of every program under one header.
void reportRow(const std::string& figure, const std::string& measured, const std::string& target = {},
               const std::string& verdict = {});

// "met" or "MISSED", for the verdict column.
std::string verdict(bool met);

// A number with `decimals` digits after the point.
std::string fixed(double value, int decimals);

/*
 * Sorts its own copy of the samples and reads the figures off by position.
 */
#include "statistics.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest-rank percentile of sorted samples.
double percentile(const std::vector<double>& sorted, double fraction)
{
    // Ten samples give 9.9, rounded up to rank 10, index 9: the largest.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

Summary summarize(std::vector<double> samples)
{
    // percentile() and back() need at least one sample.
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, percentile(samples, 0.99), samples.back()};
}

#pragma once

#include <cmath>
#include <vector>

// Goodness-of-fit checks for the weighted draws. Every test draws with a fixed seed, so a bound at the
// 0.1 % level never flickers; it fails only when the odds are really wrong.
namespace DrawStatistics {

// Pearson's chi-squared of observed counts against expected probabilities (cells with probability 0
// must stay empty and are left out).
inline double ChiSquared(const std::vector<int>& counts, const std::vector<double>& probabilities) {
    double total = 0;
    for (int count : counts)
        total += count;
    double chi = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (probabilities[i] <= 0) continue;
        const double expected = total * probabilities[i];
        chi += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    return chi;
}

// The chi-squared value exceeded with probability 0.001, for 1 to 10 degrees of freedom.
inline double Critical999(int degreesOfFreedom) {
    static const double kTable[] = {10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88, 29.59};
    return kTable[degreesOfFreedom - 1];
}

// A count of successes in n trials with probability p lies within 4 standard deviations.
inline bool WithinBinomialBound(int successes, int n, double p) {
    const double mean = n * p;
    const double sd = std::sqrt(n * p * (1 - p));
    return std::abs(successes - mean) <= 4 * sd + 1e-9;
}

}  // namespace DrawStatistics

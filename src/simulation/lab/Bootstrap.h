#pragma once

#include "CurveFit.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tessaly {

// A fit of a curve (x, y), as the fits in FieldFits.h are, started from startFrom when given.
using CurveFitter = std::function<CurveFit(std::span<const double> x, std::span<const double> y,
                                           std::span<const double> startFrom)>;

struct BootstrapSettings {
    int resamples = 1000;
    std::uint64_t seed = 1;
    double level = 0.95;
};

struct ConfidenceInterval {
    std::string key;
    double low = 0.0, high = 0.0;
};

struct BootstrapResult {
    std::vector<ConfidenceInterval> intervals;  // one per fitted value of the fit to the means
    int resamplesFitted = 0;                    // resamples whose fit held; the others are left out
};

// Bias-corrected percentile bootstrap intervals for every value a fit reports. trials[i][k] is trial k's rate
// at point i, every point with the same number of trials. Trial k of every point comes from
// the same generator, so whole trials are resampled: each resample draws trial numbers with
// replacement, averages each point over them and fits the means, starting from the fit to all
// trials (the resampled curves lie close to it). The draws come from the seed
// alone (a 64-bit Mersenne Twister mapped to indices here, the same on every platform).
BootstrapResult bootstrapIntervals(std::span<const double> x, const std::vector<std::vector<double>>& trials,
                                   const CurveFitter& fit, const BootstrapSettings& settings = {});

// The q-quantile of sorted values, linear between neighbours.
double quantileOfSorted(std::span<const double> sorted, double q);

}  // namespace tessaly

/*
 * Derives area-summation measures from the mean rate at each stimulus radius, and turns a time
 * window into PSTH bin bounds. The two-span areaSummationOf picks the optimal radius from the
 * rectified rates and reads the raw means at the same indices. The one-span form rectifies the raw
 * means itself and forwards to it.
 */
#include "AreaSummation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tessaly {

namespace {

double rectified(double rate)
{
    return std::max(0.0, rate);
}

std::int32_t nearestBin(double time, double timeScale)
{
    // Time 9.0 at scale 0.3 gives bin 30; a NaN time or 0 / 0 gives bin 0, and a nonzero time over
    // a zero scale gives an infinity that the clamp turns into the largest int.
    const double bins = std::round(time / timeScale);
    if (std::isnan(bins))
        return 0;
    // Far beyond any PSTH; the experiment reads the bins that exist only.
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(bins, -Largest, Largest));
}

}  // namespace

std::optional<AreaSummation> areaSummationOf(std::span<const double> ratesByRadius,
                                             std::span<const double> rawRatesByRadius,
                                             double spontaneousActivity)
{
    if (ratesByRadius.empty() || rawRatesByRadius.size() != ratesByRadius.size())
        return std::nullopt;
    AreaSummation result;
    // Strict comparison keeps the first radius among equals: rates {1, 3, 3, 2} give radius 1.
    for (size_t r = 1; r < ratesByRadius.size(); ++r)
        if (ratesByRadius[r] > ratesByRadius[size_t(result.optimalRadius)])
            result.optimalRadius = static_cast<std::int32_t>(r);
    result.optimalRate = ratesByRadius[size_t(result.optimalRadius)];
    result.largestRadiusRate = ratesByRadius.back();
    result.optimalRateRaw = rawRatesByRadius[size_t(result.optimalRadius)];
    result.largestRadiusRateRaw = rawRatesByRadius.back();
    // The optimum is the largest rate, none below 0, so the index cannot leave 0 .. 1.
    if (result.optimalRate > 0.0)
        result.suppressionIndex = (result.optimalRate - result.largestRadiusRate) / result.optimalRate;
    // The denominator is positive only here; otherwise the evoked index stays empty. Optimum 20,
    // largest 5 and spontaneous 5 give 15 / 15 = 1.
    if (result.optimalRate > spontaneousActivity)
        result.suppressionIndexEvoked = (result.optimalRate - result.largestRadiusRate)
                                      / (result.optimalRate - spontaneousActivity);
    // Taken from the raw means, so these can be negative.
    result.optimalRateAboveSpontaneous = result.optimalRateRaw - spontaneousActivity;
    result.largestRadiusRateAboveSpontaneous = result.largestRadiusRateRaw - spontaneousActivity;
    return result;
}

std::optional<AreaSummation> areaSummationOf(std::span<const double> rawRatesByRadius,
                                             double spontaneousActivity)
{
    std::vector<double> rates(rawRatesByRadius.size());
    // Raw means {-2, 4} become rates {0, 4}.
    std::transform(rawRatesByRadius.begin(), rawRatesByRadius.end(), rates.begin(), rectified);
    return areaSummationOf(rates, rawRatesByRadius, spontaneousActivity);
}

BinWindow binsOfWindow(const TimeWindow& window, double timeScale)
{
    return {nearestBin(window.from, timeScale), nearestBin(window.to, timeScale)};
}

}  // namespace tessaly

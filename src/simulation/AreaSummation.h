#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessaly {

// Area summation from a variable-radius experiment, as the literature measures it (Sceniak et
// al. 1999; Cavanaugh et al. 2002): the mean firing rate over the averaging window for each
// radius of a centred stimulus of the polarity that drives the centre. A cell cannot fire below
// 0 spikes/s, so the rates are rectified at zero before the optimum and the index are taken;
// the raw rates and the rates above the spontaneous activity are kept beside them.
struct AreaSummation {
    std::int32_t optimalRadius = 0;   // the first radius with the largest rectified rate
    double optimalRate = 0.0;         // max(0, raw) at the optimal radius
    double largestRadiusRate = 0.0;   // max(0, raw) at the largest radius swept
    // (optimalRate - largestRadiusRate) / optimalRate, 0 when optimalRate is 0: 0 for a cell
    // whose rate keeps growing with the stimulus, 1 for one silenced by the full field.
    double suppressionIndex = 0.0;
    double optimalRateRaw = 0.0;
    double largestRadiusRateRaw = 0.0;
    double optimalRateAboveSpontaneous = 0.0;        // optimalRateRaw - spontaneous activity
    double largestRadiusRateAboveSpontaneous = 0.0;  // largestRadiusRateRaw - spontaneous
};

// The measures of the rates recorded for radii 0 .. rates.size() - 1, the last being the
// largest swept; none when no radius was swept.
std::optional<AreaSummation> areaSummationOf(std::span<const double> ratesByRadius,
                                             double spontaneousActivity);

// The averaging window in model time units, [from, to).
struct TimeWindow {
    double from = 0.0;
    double to = 9.0;
    bool operator==(const TimeWindow&) const = default;
};

// The default window is the averaging range's default, bins 0 .. 30, at the default time
// scale 0.3.
inline constexpr TimeWindow DefaultMetricsWindow{0.0, 9.0};

// The window as bins of this time scale: each bound divided by the time scale and rounded to
// the nearest whole bin (halves away from zero), so that a window keeps its length in time
// whatever the time scale. The bins averaged are begin .. end - 1.
struct BinWindow {
    std::int32_t begin = 0;
    std::int32_t end = 0;
};
BinWindow binsOfWindow(const TimeWindow& window, double timeScale);

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessaly {

// Area summation from a variable-radius experiment, as the literature measures it (Sceniak et
// al. 1999; Cavanaugh et al. 2002): the firing rate over the lab's window for each radius of a
// centred stimulus of the polarity that drives the centre. A cell cannot fire below 0
// spikes/s, so each bin below 0 counts as 0 before the bins are averaged (the rates); the plain
// means of the bins (raw) and those above the spontaneous activity are kept beside them.
struct AreaSummation {
    std::int32_t optimalRadius = 0;   // the first radius with the largest rate
    double optimalRate = 0.0;         // the rate at the optimal radius
    double largestRadiusRate = 0.0;   // the rate at the largest radius swept
    // (optimalRate - largestRadiusRate) / optimalRate, 0 when optimalRate is 0: 0 for a cell
    // whose rate keeps growing with the stimulus, 1 for one silenced by the full field.
    double suppressionIndex = 0.0;
    // (optimalRate - largestRadiusRate) / (optimalRate - spontaneous): the suppression of the
    // evoked response alone; none where optimalRate is not above the spontaneous rate. Above 1
    // when the largest stimulus drives the cell below its spontaneous rate.
    std::optional<double> suppressionIndexEvoked;
    double optimalRateRaw = 0.0;      // the plain mean of the bins at the optimal radius
    double largestRadiusRateRaw = 0.0;
    double optimalRateAboveSpontaneous = 0.0;        // optimalRateRaw - spontaneous activity
    double largestRadiusRateAboveSpontaneous = 0.0;  // largestRadiusRateRaw - spontaneous
};

// The measures of the rates recorded for radii 0 .. rates.size() - 1, the last being the
// largest swept, with the plain means of the same bins beside them (as many); none when no
// radius was swept.
std::optional<AreaSummation> areaSummationOf(std::span<const double> ratesByRadius,
                                             std::span<const double> rawRatesByRadius,
                                             double spontaneousActivity);
// The same where each radius's window is a single bin, so its rate is max(0, raw).
std::optional<AreaSummation> areaSummationOf(std::span<const double> rawRatesByRadius,
                                             double spontaneousActivity);

// The averaging window in model time units, [from, to).
struct TimeWindow {
    double from = 0.0;
    double to = 9.0;
    bool operator==(const TimeWindow&) const = default;
};

// The experiment's averaging range by default, bins 0 .. 30, at the default time scale 0.3 (the
// lab's own window is the neuron's sustained phase, LabWindow.h).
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

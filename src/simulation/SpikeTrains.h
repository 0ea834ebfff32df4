#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct ModelState;

// Single trials behind the PSTH. Its values are spike frequencies in spikes per second. The
// model's time has no unit of its own; for spike trains and sound one unit lasts msPerUnit
// milliseconds, so that bin j covers j * TimeScale * msPerUnit up to
// (j + 1) * TimeScale * msPerUnit ms. A trial spans the computed bins,
// 0 .. ComputedBinCount - 1; the bins after them hold the spontaneous activity alone and do not
// belong to the response. A negative (or NaN) frequency counts as 0.

inline constexpr int MinimumTrials = 1;
inline constexpr int MaximumTrials = 100;  // the window's; the batch tool draws more, one at a time
inline constexpr int MaximumBatchTrials = 100000;
// Ten milliseconds per time unit put the default neuron's first response at 16 ms and its
// flash at about 0.6 s, the order of a real cell's latency and response.
inline constexpr double DefaultMsPerUnit = 10.0;
// The clock's range in the window: from a hundred times faster than a real cell to a hundred
// times slower.
inline constexpr double LeastMsPerUnit = 0.1;
inline constexpr double MostMsPerUnit = 1000.0;
inline constexpr int DefaultTrials = 20;
// Fixed, so that the same parameters give the same trials every time.
inline constexpr std::uint64_t DefaultSpikeSeed = 1;
// More spikes than this, expected in one trial, would only fill memory: no real neuron fires
// that fast, and neither a raster nor clicks could show them.
inline constexpr double MaximumExpectedSpikesPerTrial = 100000.0;

// One trial's spike times in ms from the start of bin 0, ascending.
using SpikeTrain = std::vector<double>;

// What one trial is drawn from: the rates of the computed bins and the length of a bin in ms.
// A copy, so that trials can be drawn after the model has moved on.
struct TrialRates {
    std::vector<double> ratesPerSecond;
    double binMs = 0.0;
};
TrialRates trialRatesOf(const ModelState& model, double msPerUnit);

// Spikes expected in one trial: the rates integrated over the computed bins.
double expectedSpikesPerTrial(const ModelState& model, double msPerUnit);

// Why no trains can be drawn from the model (an unusable time scale, a rate too high to draw),
// or nothing.
std::optional<std::string> spikeTrainProblem(const ModelState& model, double msPerUnit);

// The message for more spikes expected per trial than are drawn ("The PSTH asks for ..."),
// or nothing.
std::optional<std::string> tooManySpikes(const std::string& source, double expectedSpikes);

// Length of one trial in ms: ComputedBinCount * TimeScale * msPerUnit.
double trialDurationMs(const ModelState& model, double msPerUnit);

// Trial k (counted from 1) of the seed; the same whatever other trials are drawn.
SpikeTrain drawSpikeTrain(const TrialRates& rates, int trial, std::uint64_t seed);

// Trials 1 .. trials of the seed, in that order, from the model's last PSTH.
std::vector<SpikeTrain> drawSpikeTrains(const ModelState& model, int trials, std::uint64_t seed,
                                        double msPerUnit);

}  // namespace tessaly

#pragma once

#include <string>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

struct ModelState;

// Single trials behind the PSTH. Its values are spike frequencies in spikes per second, and
// for spike trains and sound the model's time unit is one millisecond: bin j covers
// j * TimeScale up to (j + 1) * TimeScale ms. A trial spans the computed bins,
// 0 .. ComputedBinCount - 1; the bins after them hold the spontaneous activity alone and do not
// belong to the response. A negative (or NaN) frequency counts as 0.

inline constexpr int MinimumTrials = 1;
inline constexpr int MaximumTrials = 100;
inline constexpr int DefaultTrials = 20;
// Fixed, so that the same parameters give the same trials every time.
inline constexpr std::uint64_t DefaultSpikeSeed = 1;
// More spikes than this, expected in one trial, would only fill memory: no real neuron fires
// that fast, and neither a raster nor clicks could show them.
inline constexpr double MaximumExpectedSpikesPerTrial = 100000.0;

// One trial's spike times in ms from the start of bin 0, ascending.
using SpikeTrain = std::vector<double>;

// Spikes expected in one trial: the rates integrated over the computed bins.
double expectedSpikesPerTrial(const ModelState& model);

// Why no trains can be drawn from the model (an unusable time scale, a rate too high to draw),
// or nothing.
std::optional<std::string> spikeTrainProblem(const ModelState& model);

// The message for more spikes expected per trial than are drawn ("The PSTH asks for ..."),
// or nothing.
std::optional<std::string> tooManySpikes(const std::string& source, double expectedSpikes);

// Length of one trial in ms: ComputedBinCount * TimeScale.
double trialDurationMs(const ModelState& model);

// Trials 1 .. trials of the seed, in that order, from the model's last PSTH.
std::vector<SpikeTrain> drawSpikeTrains(const ModelState& model, int trials, std::uint64_t seed);

}  // namespace tessaly

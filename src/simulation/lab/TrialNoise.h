#pragma once

#include "Psth.h"
#include "SpikeTrains.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessaly {

struct ModelState;

// Single trials of one protocol point: each trial's spikes counted in the lab's window (the
// neuron's sustained phase, or `bins`), bins begin up to (not including) end, that is from begin * TimeScale * msPerUnit up to
// end * TimeScale * msPerUnit ms, and given as a rate in spikes per second, the unit of the noiseless point, which is
// their expected value wherever the PSTH is not negative. The trains are those the spike
// controls draw from the model's last PSTH for the seed: trial k of every point comes from the
// generator of (seed, k), so the numbers depend on nothing else (not on threads, nor on
// which other trials are drawn).
std::vector<double> trialRates(const ModelState& model, int trials, std::uint64_t seed,
                               double msPerUnit = DefaultMsPerUnit);
std::vector<double> trialRates(const ModelState& model, AveragingRange bins, int trials, std::uint64_t seed,
                               double msPerUnit = DefaultMsPerUnit);

// Spikes of one train within [fromMs, toMs), as spikes per second.
double windowRate(std::span<const double> spikeTimesMs, double fromMs, double toMs);

// Mean and standard error of the mean (sample standard deviation over sqrt(n)); the error is
// 0 for fewer than two trials.
struct TrialSummary {
    double mean = 0.0;
    double sem = 0.0;
};
TrialSummary summarizeTrials(std::span<const double> rates);

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace tessaly {

// Spike times drawn from seeded generators. The draws are mapped to numbers here rather than
// through the standard distributions, whose results differ between libraries: a seed must give
// the same spikes everywhere.

// Each use of each trial draws from a generator of its own, so that no draw depends on how many
// trials are drawn nor on what else is drawn.
enum class SpikeStream : std::uint32_t {
    Response = 0,     // the trial over the PSTH
    SoundBefore = 1,  // the spontaneous firing that leads into it in the sound
    SoundAfter = 2,   // and the one that follows it
};

// The generator of trial k (counted from 1) of a seed, made from (seed, trial, stream) alone
// through std::seed_seq, whose mixing the language fixes: the same on every platform.
std::mt19937_64 spikeGenerator(std::uint64_t seed, int trial, SpikeStream stream);

// A uniform number in (0, 1] from the top 53 bits of one draw.
double unitIntervalDraw(std::mt19937_64& generator);

// An inhomogeneous Poisson process whose rate (spikes per second) is constant over each bin of
// binMs milliseconds; the spike times, in ms from the start of the first bin, ascend. A
// negative (or NaN) rate fires nothing. Drawn by time rescaling: the integrated rate between
// two spikes is an exponential with mean 1, so each spike costs one draw whatever the rates.
std::vector<double> drawPoissonSpikes(std::span<const double> ratesPerSecond, double binMs,
                                      std::mt19937_64& generator);

}  // namespace tessaly

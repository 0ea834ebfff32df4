#pragma once

#include "SpikeTrains.h"

#include <optional>
#include <span>

namespace tessaly {

// The spikes each trial fires in a range of PSTH bins, as a student counts them to see whether
// a change of the stimulus changes the response beyond the trial-to-trial noise.
struct SpikeCountStatistics {
    int trials = 0;
    double mean = 0.0;
    // The standard error of the mean, s / sqrt(n) with the sample standard deviation s;
    // none for a single trial.
    std::optional<double> standardError;
};

// The spikes of each trial from the start of bin beginBin up to the start of bin endBin (the
// bins the experiment averages, beginBin .. endBin - 1), bins binMs long.
SpikeCountStatistics spikeCountInBins(std::span<const SpikeTrain> trains, int beginBin, int endBin,
                                      double binMs);

}  // namespace tessaly

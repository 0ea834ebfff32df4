#pragma once

#include "AtomicFile.h"
#include "SpikeTrains.h"

#include <cstdint>

namespace tessaly {

// The CSV of --spikes: the header "trial,time_ms", then one line per spike, trials counted from
// 1 and in order, times in ms in their shortest text that reads back to the same double.
// Made piece by piece: the header, then each trial as it is drawn, so that a hundred thousand
// trials never stand in memory at once.
NextPiece spikeTablePieces(TrialRates rates, int trials, std::uint64_t seed);

}  // namespace tessaly

#pragma once

#include "SpikeCount.h"

#include <QString>

namespace tessaly {

// "Spikes per trial in bins 0–30: 4.20 ± 0.31 (mean ± SEM of 20 trials)"; for one trial
// "Spikes per trial in bins 0–30: 4 (one trial, no SEM)".
QString spikeCountText(const SpikeCountStatistics& count, int beginBin, int endBin);

// What the label says when there are no trials to count.
QString noSpikeCountText();

}  // namespace tessaly

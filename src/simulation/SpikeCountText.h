#pragma once

#include "LabWindow.h"
#include "SpikeCount.h"

#include <QString>

namespace tessaly {

// "Spikes per trial in bins 0–30: 4.20 ± 0.31 (mean ± SEM of 20 trials)"; for one trial
// "Spikes per trial in bins 0–30: 4 (one trial, no SEM)".
QString spikeCountText(const SpikeCountStatistics& count, int beginBin, int endBin);

// The same count stated over a lab window in time units and in ms of the spike clock:
// "Spikes per trial in bins 33–195 (9.9–58.5 time units, 24.75–146.25 ms): …".
QString spikeCountText(const SpikeCountStatistics& count, const LabWindow& window, double msPerUnit);

// What the label says when there are no trials to count.
QString noSpikeCountText();

}  // namespace tessaly

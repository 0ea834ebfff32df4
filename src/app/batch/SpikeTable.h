#pragma once

#include "SpikeTrains.h"

#include <QByteArray>

#include <vector>

namespace tessaly {

// The CSV of --spikes: the header "trial,time_ms", then one line per spike, trials counted from
// 1 and in order, times in ms in their shortest text that reads back to the same double.
QByteArray spikeTableText(const std::vector<SpikeTrain>& trains);

}  // namespace tessaly

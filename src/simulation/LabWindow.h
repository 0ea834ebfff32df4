#pragma once

#include "AreaSummation.h"
#include "Psth.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tessaly {

struct ModelState;

// The lab's averaging window, apart from the experiment's averaging range. By default it is the
// neuron's sustained phase: from the bin in which the last signal has arrived (the longest
// delay, up to the next whole bin) to the switch-off. Before that the response still grows
// with every arriving ring of the field, so a mean taken there describes the window as much as
// the cell.
struct LabWindow {
    AveragingRange bins;     // bins begin .. end - 1, within 0 .. the switch-off bin
    bool userSet = false;    // set by the user rather than the neuron's default
    bool endsEarly = false;  // ends before the neuron's last arrival has reached the soma
    double from() const;     // in time units, begin * TimeScale ...
    double to() const;       // ... and end * TimeScale
    double timeScale = 0.0;
};

// The first bin j whose time j * TimeScale has reached `delay`: the bin from which a signal of
// that delay is summed, by the same comparison as the PSTH's.
std::int32_t arrivalBin(double delay, double timeScale);

// The shortest and the longest arrival delay of the neuron's field, from the delay order of its
// last PSTH; 0 before any.
double firstArrivalTime(const ModelState& model);
double lastArrivalTime(const ModelState& model);

// The window a lab measure uses on the model's last PSTH: the one set (time units, each bound
// rounded to the nearest bin as binsOfWindow does) or else the neuron's sustained phase.
LabWindow labWindowOf(const ModelState& model, const std::optional<TimeWindow>& set = std::nullopt);

// A firing rate over a window: each bin below 0 counted as 0 before averaging, as a cell cannot
// fire fewer than no spikes; and the plain mean of the bins beside it. Both 0 for an empty
// window.
struct LabMean {
    double rate = 0.0;
    double raw = 0.0;
};
LabMean labMeanOf(std::span<const double> psth, AveragingRange bins);

}  // namespace tessaly

#pragma once

#include "Parameters.h"
#include "ProtocolSettings.h"
#include "SpikeSettings.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

// The lab's choice on the experiment page: the protocol with its settings and whether its
// curve is fitted. Where it stands for a curve already computed (results, pins), the trials'
// seed and clock are the ones that curve was drawn with.
struct SessionLab {
    ProtocolSettings settings;
    bool fit = false;
    bool operator==(const SessionLab&) const = default;
};

// A pinned curve: only what it was computed from; the curve itself is computed again.
struct SessionPin {
    Parameters parameters = DefaultParameters;
    std::optional<SessionLab> lab{};  // an experiment pin of a lab protocol
};

// One point of the experiment's curve: the swept value (the radius for the variable-radius
// experiment), the averaged response and, with trials, each trial's rate and their summary.
struct SessionPoint {
    double x = 0.0;
    double y = 0.0;
    double trialMean = 0.0;
    double sem = 0.0;
    std::vector<double> trialRates{};
    bool operator==(const SessionPoint&) const = default;
};

// The experiment's last results, enough to show its table and plot again without a run.
struct SessionResults {
    Parameters parameters = DefaultParameters;  // what the curve was computed from
    std::optional<SessionLab> lab{};             // none: the variable-radius experiment
    std::vector<SessionPoint> points;
    bool complete = true;  // false: stopped before the last point
};

// What a session file holds: the whole lab as the window shows it. During a mapping exercise
// only its seed is kept, with the user's own parameters, and neither pins nor results (they
// were made from the hidden neuron).
struct Session {
    QString program;  // the program and version that wrote it, for the reader's information
    Parameters parameters = DefaultParameters;  // the page and the averaging range among them
    SessionLab lab;
    std::vector<SessionPin> psthPins;
    std::vector<SessionPin> experimentPins;
    std::optional<SessionResults> results;
    SpikeSettings spikes;
    std::optional<std::uint64_t> mysterySeed;
};

}  // namespace tessaly

#pragma once

#include "LabCurve.h"
#include "Page.h"
#include "Parameters.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

struct ModelState;

// A plotted curve with what it was computed from. The model keeps one for each plot it draws,
// so that an export later draws the very plot the screen shows; a pin keeps one as a reference
// to compare later runs with.
struct PlotCurve {
    Page page = Page::PSTH;      // Page::PSTH or Page::Experiment
    Parameters parameters;       // the set the values were computed from
    std::vector<double> values;  // PSTHValues or ExperimentValues
    // The PSTH's switch-off time, computed time span and computed bins; 0 for an experiment.
    double TurnOffTime = 0.0;
    double ResponseDuration = 0.0;
    std::int32_t ComputedBinCount = 0;
    // A lab protocol's curve; absent for the PSTH and the variable-radius experiment.
    std::optional<LabCurve> lab{};
};

// The PSTH or the experiment's averages as the model holds them now.
PlotCurve psthCurveOf(const ModelState& state);
PlotCurve experimentCurveOf(const ModelState& state);

}  // namespace tessaly

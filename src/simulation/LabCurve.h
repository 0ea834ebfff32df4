#pragma once

#include "ProtocolSettings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

// What a lab protocol's plot shows beyond its values: the swept quantity of every point, the
// mean and standard error of its single trials (both empty without trials), the spontaneous rate, the axis
// titles in the window's language, and the fitted curve with its numbers, or why there is none.
// One fitted value for the exports, under the fit's and the value's names as the batch tool
// prints them ("dog", "centre_size"), with its 95 % interval when there were trials; a failed
// fit is one entry whose key is "fit_failed" and whose reason stands instead of a value.
struct LabFitValue {
    std::string fit;
    std::string key;
    double value = 0.0;
    std::optional<std::pair<double, double>> interval;
    std::string failure;
};

struct LabCurve {
    std::string protocol;  // the protocol and its settings (protocolSettingsText), for the pictures
    std::vector<double> x;
    std::vector<double> trialMean;
    std::vector<double> sem;
    double spontaneous = 0.0;
    std::string csvKey;  // the stimulus key the sweep sets, heading the exported column
    std::string xTitle;
    std::string yTitle;
    // Text under each end of the x axis (the spatial frequency axis shows two units).
    std::string firstXLabel;
    std::string lastXLabel;
    // The fitted curves as (x, response) points, none for a fit that failed; and the fits'
    // numbers as a table of text cells, one row per value (a failure's reason among them).
    std::vector<std::vector<std::pair<double, double>>> fitCurves;
    std::vector<std::vector<std::string>> fitTable;
    std::vector<LabFitValue> fitValues;
    // The sweep itself, so that a saved session can show the curve again without running it:
    // the protocol's settings, whether it was fitted, its own swept values (grating sizes for
    // the spatial frequency), each point's single trials, and whether it ran to its end.
    ProtocolSettings settings{};
    bool fitted = false;
    std::vector<double> swept{};
    std::vector<std::vector<double>> trialRates{};
    bool complete = true;
};

}  // namespace tessaly

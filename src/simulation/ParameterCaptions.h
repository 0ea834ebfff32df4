#pragma once

#include "Page.h"
#include "Parameters.h"

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <span>

namespace tessaly {

// How a parameter's value reads after its caption.
enum class CaptionValue {
    Number,        // the general number format: "Distance to soma 25"
    Integer,       // a bin number: "end at (PSTH output ending point) 40"
    StimulusKind,  // the chosen kind's own caption instead: "Grating stimulus"
    Switch,        // "Inverted stimulus on" or "... off"
};

// A parameter as the window names it: the caption of its editor, radio group or check box.
// One name per quantity; the settings key is the member's name.
struct ParameterCaption {
    QLatin1String caption;
    CaptionValue value;
    double Parameters::*number = nullptr;         // set for CaptionValue::Number
    std::int32_t Parameters::*integer = nullptr;  // set for the other kinds
    bool shapesPSTH = false;        // a different value gives another PSTH
    bool shapesExperiment = false;  // ... another experiment curve (which centres the stimulus
                                    // and sweeps its size itself)
    bool gratingOnly = false;       // matters only while either set is a grating
};

// Every parameter the window edits, in the order of its pages.
std::span<const ParameterCaption> parameterCaptions();

// The captions of the kinds of stimulus: "Circular stimulus", "Grating stimulus".
QString stimulusKindCaption(std::int32_t stimulusType);

// What sets a pinned curve apart from the current one: every parameter that shapes the
// page's curve and differs, as caption and pinned value, joined by ", ":
// "Distance to soma 25, Time scale 0.5". "Same parameters" when none differs.
QString pinDifferenceText(const Parameters& pinned, const Parameters& current, Page page);

}  // namespace tessaly

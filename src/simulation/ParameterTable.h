#pragma once

#include "Computation.h"
#include "Page.h"
#include "Parameters.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tessaly {

enum class ValueType { Float, Integer };

// How a parameter's value reads after its caption, in an undo step's name and a pin's legend.
enum class CaptionValue {
    Number,        // the general number format: "Distance to soma 25"
    Integer,       // a bin number: "end at (PSTH output ending point) 40"
    StimulusKind,  // the chosen kind's own caption instead: "Grating stimulus"
    Switch,        // "Inverted stimulus on" or "... off"
};

// The range of a parameter's editor when the window opens; its track bar stands at
// value * scale. Computations narrow some of them later (the field radius, the PSTH range).
struct EditorLimits {
    int minimum = 0;
    int maximum = 0;
    int frequency = 1;  // tick spacing
    int scale = 1;      // 1, or 1000 for the two values that run from 0 to 1
};

// One parameter, declared once: the settings and parameter files, the window's editors and
// captions, undo, the pin legend and the batch tool all loop over these rows.
struct ParameterRow {
    std::string_view key;      // the member's name, its settings key and the batch tool's key
    std::string_view section;  // the section of both files
    ValueType type = ValueType::Float;
    double Parameters::*number = nullptr;         // set for ValueType::Float
    std::int32_t Parameters::*integer = nullptr;  // set for ValueType::Integer

    // The parameter file's own key, where it differs: the rotation is "RotationOfStimulus"
    // there. Empty for a value the parameter file does not hold. The stimulus kind is written
    // as the pair CircularStimulus/GratingStimulus (see ParameterFile.cpp).
    std::string_view fileKey;
    bool alsoUnderKey = false;  // the parameter file writes it under key as well, after its
                                // section's other values, so that a grating loads back as saved

    int settingsPosition = 0;  // place in the settings file and in the batch tool's key list

    const char* caption = "";  // TESSALY_TRANSLATE_NOOP("Parameter", ...); "" for none
    std::string_view unit;     // lengths in pixels of the field, times in the model's unit
    CaptionValue captionValue = CaptionValue::Number;

    // The editor: on which page, with which range; none (page absent) for a value set by a
    // radio button, a check box or a computation.
    bool hasEditor = false;
    Page page = Page::ReceptiveField;
    EditorLimits limits;
    bool displayOnly = false;   // the editor only shows a computed value
    bool drawsPreview = false;  // its bar previews the stimulus while it moves

    // What a change recomputes: the computation its editor starts, and what the pictures are
    // made from (the receptive field, the stimulus drawn over it, the PSTH).
    Computation recomputes = Computation::None;
    bool keepsRadians = false;  // the pictures read Model::StimulusRotationRadians instead

    // For the pin legend: whether another value gives another PSTH, another experiment curve
    // (which centres the stimulus and sweeps its size itself), and whether it matters only
    // while either set is a grating.
    bool shapesPSTH = false;
    bool shapesExperiment = false;
    bool gratingOnly = false;
};

// Every parameter, in the order of the window's pages; the page and the switch-off bin last.
std::span<const ParameterRow> parameterTable();

// The same rows in the order of the settings file and the batch tool's key list.
std::span<const ParameterRow* const> parametersInSettingsOrder();

// The row of a key name (any ASCII case), or nullptr.
const ParameterRow* findParameterRow(std::string_view key);

// The row of a member, or nullptr.
const ParameterRow* findParameterRow(double Parameters::*member);
const ParameterRow* findParameterRow(std::int32_t Parameters::*member);

// Whether a row's value is the same in both sets; numbers compare bit for bit, so that a NaN
// equals itself and -0 differs from 0 (they give different infinities as a speed).
bool sameValue(const ParameterRow& row, const Parameters& a, const Parameters& b);

// Whether every parameter is the same in both sets, as sameValue compares them.
bool sameParameters(const Parameters& a, const Parameters& b);

}  // namespace tessaly

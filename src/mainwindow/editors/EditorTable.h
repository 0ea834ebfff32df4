#pragma once

#include "Computation.h"
#include "Page.h"
#include "Parameters.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tessaly {

// A control's place on its page, in pixels of the page's client area.
struct ControlBox {
    int left = 0;
    int top = 0;
    int width = 0;  // 0 for a label: as wide as its caption
};

inline constexpr int EditorLabelHeight = 19;
inline constexpr int EditorEditHeight = 27;
inline constexpr int EditorTrackBarHeight = 46;

struct EditorGeometry {
    ControlBox label;
    ControlBox edit;
    ControlBox trackBar;
};

// One row of the editor table: everything that tells one parameter editor from another.
struct EditorSpec {
    QString editName;      // object name of the edit; the label is editName + "_Label"
    QString trackBarName;  // object name of the track bar
    QString caption;       // the label's text, in English (shownCaption translates it)
    Page page = Page::ReceptiveField;

    // Exactly one of the two is set: a double parameter, or an integer bound (integer mode).
    double Parameters::*parameter = nullptr;
    std::int32_t Parameters::*integerParameter = nullptr;

    // The track bar's range and tick spacing at window creation; the bar position is value * scale.
    int minimum = 0;
    int maximum = 0;
    int frequency = 1;
    int scale = 1;  // 1, or 1000 for the two editors whose values run from 0 to 1

    Computation computation = Computation::None;  // started by Return and by a release over the bar
    bool drawsPreview = false;  // the stimulus geometry bars preview the stimulus while moving
    bool isRotation = false;    // keeps Model::StimulusRotationRadians with the angle
    bool displayOnly = false;   // edit and bar disabled: they only show a computed value

    EditorGeometry geometry;

    bool integerMode() const { return integerParameter != nullptr; }
    QString labelName() const { return editName + QStringLiteral("_Label"); }
};

// The eleven parameter editors, in the order: radius of the receptive field, exponential decay,
// distance to soma, parameter #1, parameter #2, size, X offset, Y offset, rotation,
// spontaneous activity, time scale.
const std::vector<EditorSpec>& parameterEditorSpecs();

// The two averaging-range editors (begin, end) of the experiment page, in integer mode.
const std::vector<EditorSpec>& rangeEditorSpecs();

// The caption above the two averaging-range editors.
struct LabelSpec {
    QString objectName;
    QString caption;  // in English (shownCaption translates it)
    ControlBox box;
};
const LabelSpec& rangeCaptionLabelSpec();

// A caption of these tables as the window shows it: marked for translators with the parameter
// table's captions (context Parameter), in the user's language.
QString shownCaption(const QString& caption);

// The table row whose edit has this object name; nullptr when there is none.
const EditorSpec* findEditorSpec(const QString& editName);

}  // namespace tessaly

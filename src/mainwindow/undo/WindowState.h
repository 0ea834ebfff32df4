#pragma once

#include "OutputPicture.h"
#include "ParameterEditor.h"
#include "ModelSnapshot.h"
#include "PlotSources.h"

#include <vector>

namespace tessaly {

// The window and its model as one user change leaves them, as much as undo and redo put back:
// the model's side (its parameters and what the computations derived from them), each editor's
// value, bar and edit, what each plot was made from, and what the window shows (the page, the
// picture).
struct WindowState : ModelSnapshot {
    std::vector<ParameterEditor::Snapshot> editors;  // in the window's order of editors
    PlotSources sources;

    int pageIndex = 0;  // the page control's current tab
    OutputPicture output;
};

// Whether an editor shows something else in the two states: value, bar position or text.
bool editorDiffers(const ParameterEditor::Snapshot& a, const ParameterEditor::Snapshot& b);

// Whether a change between the two states changed any setting: a parameter (numbers bit for
// bit) or an editor's bar. Text alone, typed but not applied, is no change.
bool settingsDiffer(const WindowState& a, const WindowState& b);

// "Distance to soma 18 → 25": an editor's caption and its value before and after, written as
// its edit writes them.
QString valueChangeText(const EditorSpec& spec, double before, double after);

// "Inverted stimulus off → on", and the like for any caption and two texts.
QString settingChangeText(const QString& caption, const QString& before, const QString& after);

}  // namespace tessaly

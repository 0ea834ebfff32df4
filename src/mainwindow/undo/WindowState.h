#pragma once

#include "OutputPicture.h"
#include "ParameterEditor.h"
#include "Parameters.h"
#include "PlotSources.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tessaly {

// The window and its model as one user change leaves them, as much as undo and redo put back:
// what the user sets (the parameters, each editor's value, bar and edit, the stimulus type and
// inversion), what the computations made of it (what each plot was made from, the PSTH values
// and their time axis, the stale flags) and what the window shows (the page, the picture).
struct WindowState {
    Parameters parameters;
    double rotationRadians = 0.0;
    std::vector<ParameterEditor::Snapshot> editors;  // in the window's order of editors

    PlotSources sources;
    std::shared_ptr<const std::vector<double>> psthValues;
    double turnOffTime = 0.0;
    double responseDuration = 0.0;
    std::int32_t computedBinCount = 0;
    double minimumStimulusDelay = 0.0;
    std::int32_t firstInsideIndex = 0;
    bool receptiveFieldStale = true;
    bool stimulusStale = true;
    bool psthStale = true;
    std::int32_t delayOrderValid = 0;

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

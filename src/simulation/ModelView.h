#pragma once

#include <string>

#include "Page.h"


namespace tessaly {

struct ModelState;

// What a computation asks of whoever shows the model: the window, a test or the batch tool.
//
// Where a computation calls back into the window
// ----------------------------------------------
// Only the receptive field build (buildReceptiveField in ReceptiveField.cpp) has the window
// write parameters, and it calls back twice. A stimulus build starts with a receptive field
// build and a PSTH computation with a stimulus build, so this runs on every computation. Step
// by step, with the window (MainWindow) as the view:
//
//  1. DelayOrderValid := 0.
//  2. readNeuronParameters: the window parses the texts of the Distance to soma, Parameter #1
//     and Parameter #2 edits (ParameterEditor::parsedValue) and writes them into DistanceToSoma,
//     Parameter1 and Parameter2, in that order. The editors wrote these parameters when the
//     user applied each change; this is their second write, and the one the build goes by. A
//     text that is no number throws HandlerError: the build stops there, and the parameters
//     read before the bad text keep their new values.
//     Settled at once: the build's inputs (`inputs`, the next statement) are taken from them,
//     and nothing writes them again until the next build.
//  3. The build, or the reuse of the last one made from the same inputs, gives the radius.
//  4. receptiveFieldRadiusChanged(radius): the Radius of receptive field editor
//     (ParameterEditor::showComputedValue) narrows its bar to 0 .. floor(radius) silently and
//     moves it to the end, as a user would; the bar's change step writes
//     RadiusOfReceptiveField := floor(radius) and the edit shows that whole number; then the
//     edit shows the exact radius. For now the parameter holds floor(radius).
//  5. Settled by the statement after the call:
//     `model.parameters.RadiusOfReceptiveField = model.cache.RadiusOfReceptiveFieldBuilt;`
//     writes the exact radius over the whole number of step 4.
//
// A view without controls (the batch tool, HeadlessView, the rebuild that restores an undo
// step) writes nothing in steps 2 and 4: the build goes by the parameters the model holds, and
// step 5 alone writes the radius.
class ModelView {
public:
    virtual ~ModelView() = default;

    // Step 2 above: the neuron edits' texts into the parameters, right before a receptive
    // field build; throws on a text that is no number, which stops the build.
    virtual void readNeuronParameters(ModelState&) {}

    // The output image takes a copy of the page's bitmap.
    virtual void showBitmap(Page page) = 0;
    // Step 4 above: a receptive field build found this radius; the radius bar gets the range
    // 0 .. floor(radius) and the edit the text.
    virtual void receptiveFieldRadiusChanged(double radius) = 0;
    // A stimulus build has drawn StimulusBitmap from the parameters as they stand.
    virtual void stimulusBuilt() {}
    // The PSTH outputs were blanked: empty every data row of the PSTH grid.
    virtual void psthCleared() = 0;
    // A display-mode PSTH computation finished: fill the grid from PSTHValues.
    virtual void psthComputed() = 0;
    // Both averaging range bars get the range 0 .. maximum (begin bar first).
    virtual void psthRangeMaximumChanged(int maximum) = 0;
    // A message for the user (UTF-8): a modal box in the window, standard error in the batch
    // tool.
    virtual void report(const std::string& message) = 0;
};

}  // namespace tessaly

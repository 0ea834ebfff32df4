#pragma once

#include "Page.h"

class QString;

namespace tessaly {

struct ModelState;

// What a computation asks of whoever shows the model: the window, a test or the batch tool.
class ModelView {
public:
    virtual ~ModelView() = default;

    // Lets the window push the neuron edits' texts into the parameters right before a
    // receptive field build; it throws on a text that is no number, which stops the build.
    virtual void readNeuronParameters(ModelState&) {}

    // The output image takes a copy of the page's bitmap.
    virtual void showBitmap(Page page) = 0;
    // A receptive field build found this radius: radius bar 0 .. floor(radius), edit text.
    virtual void receptiveFieldRadiusChanged(double radius) = 0;
    // A stimulus build has drawn StimulusBitmap from the parameters as they stand.
    virtual void stimulusBuilt() {}
    // The PSTH outputs were blanked: empty every data row of the PSTH grid.
    virtual void psthCleared() = 0;
    // A display-mode PSTH computation finished: fill the grid from PSTHValues.
    virtual void psthComputed() = 0;
    // Both averaging range bars get the range 0 .. maximum (begin bar first).
    virtual void psthRangeMaximumChanged(int maximum) = 0;
    // A message for the user: a modal box in the window, standard error in the batch tool.
    virtual void report(const QString& message) = 0;
};

}  // namespace tessaly

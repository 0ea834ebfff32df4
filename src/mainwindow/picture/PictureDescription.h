#pragma once

#include "Page.h"

#include <QString>

namespace tessaly {

struct ModelState;

// What the output image shows, in words, for a screen reader: the field's centre and radius,
// the stimulus's kind, size and place, the PSTH's peak, or where the experiment's values are
// listed. Numbers are written as the window's edits and grids write them; a hidden neuron
// (the mapping exercise) is not given away.
struct PictureFacts {
    Page page = Page::ReceptiveField;
    bool neuronHidden = false;
    bool psthComputed = false;       // the PSTH plot shows a computed PSTH, not a blank one
    bool experimentResults = false;  // a run has drawn the experiment's plot
    QString experimentTable;         // the accessible name of the experiment's table
};
QString pictureDescription(const ModelState& model, const PictureFacts& facts);

}  // namespace tessaly

#pragma once

class QImage;

namespace tessaly {

struct ModelState;

// Draws PSTHValues into the PSTH plot: yellow bars while the stimulus is on, grey after it is
// switched off, the curve in black, silver marker lines at the switch-off and at the end of
// the computed time, axes with arrow heads, and the zero, largest and smallest value labels.
void drawPSTHPlot(QImage& bitmap, const ModelState& state);

}  // namespace tessaly

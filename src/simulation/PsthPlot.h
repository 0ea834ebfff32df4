#pragma once

namespace tessaly {

struct Model;

// Draws PSTHValues into PSTHBitmap: yellow bars while the stimulus is on, grey after it is
// switched off, the curve in black, silver marker lines at the switch-off and at the end of
// the computed time, axes with arrow heads, and the zero, largest and smallest value labels.
void drawPSTHPlot(Model& model);

}  // namespace tessaly

#pragma once

#include "Palette.h"

#include <span>

namespace tessaly {

class PlotCanvas;
struct Pin;
struct PlotCurve;

// Draws a PSTH: bars in the palette's PSTH colours (classic: yellow while the stimulus is on,
// grey after it is switched off), the
// curve in black, silver marker lines at the switch-off and at the end of the computed time,
// axes with arrow heads, and the zero, largest and smallest value labels.
// Pinned PSTHs are drawn behind the curve on its time axis (a pin computed with another time
// scale stretches accordingly), the value scale covers them too, and a legend names them.
// Without pins the plot is the screen's, pixel for pixel on a bitmap.
void drawPSTHPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins = {},
                  const Palette& palette = DefaultPalette);

}  // namespace tessaly

#pragma once

#include "Palette.h"

#include <span>

namespace tessaly {

class PlotCanvas;
struct Pin;
struct PlotCurve;

// Draws a lab protocol's curve (curve.lab present): the responses as a black line through the
// points against the swept quantity, the spontaneous rate as a dashed grey line, the trials'
// means with bars of one standard error (blue), the fitted curves (red, then green) with a
// table of their numbers at the right, the axes with their titles. Pins of the same protocol (the same x axis title) are drawn behind it in
// their colours with a legend; pins of other sweeps do not share the axis and are left out.
void drawLabPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins = {},
                 const Palette& palette = DefaultPalette);

}  // namespace tessaly

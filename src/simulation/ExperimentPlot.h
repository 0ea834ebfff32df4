#pragma once

#include "Palette.h"

#include <span>

namespace tessaly {

class PlotCanvas;
struct Pin;
struct PlotCurve;

// A lab protocol's curve is drawn by drawLabPlot (LabPlot.h). Otherwise draws the experiment's averages against the radius: a black step curve, the axes, the
// field radius at the end of the radius axis and the zero, largest and smallest values.
// Pinned experiment curves are drawn behind it over the radii their tables show, on the
// same radius axis, the value scale covers them too, and a legend names them. Without pins
// the plot is the screen's, pixel for pixel on a bitmap.
// Pins take their colours from the palette.
void drawExperimentPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins = {},
                        const Palette& palette = DefaultPalette);

}  // namespace tessaly

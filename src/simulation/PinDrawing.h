#pragma once

#include <QColor>

#include <functional>
#include <span>
#include <vector>

namespace tessaly {

class PlotCanvas;
struct Pin;
struct Palette;
struct PlotCurve;
struct ValueScale;

// A pinned curve as the current plot places it: the x of each of its points in plot
// coordinates, and the point's value.
struct PlacedPin {
    QColor colour;
    std::vector<double> x;
    std::vector<double> values;
};

// A pin's points from index 1 up to last (limited to its values) at x = xOf(index), ending
// with the first point beyond the plot's right edge, in its colour of the palette.
PlacedPin placePin(const Pin& pin, int last, const std::function<double(int index)>& xOf,
                   const Palette& palette);

// Every value of the placed pins, for the value scale they share with the current curve.
std::vector<double> placedValues(std::span<const PlacedPin> pins);

// Each pinned curve as a line two pixels wide, from the zero line at the plot's origin (where
// the current curve starts too) through its points.
void drawPlacedPins(PlotCanvas& canvas, std::span<const PlacedPin> pins, const ValueScale& scale);

// The plot as drawPlot draws it; then, with pins, the legend: "Current" in black and every
// pin in its colour of the palette, named by what sets its parameters apart from the current
// ones. It goes where it hides least of the plot: each candidate place is weighed on a bitmap
// of the plot, curves and text counting far more than bars and marker lines.
void drawPlotWithLegend(PlotCanvas& canvas, const PlotCurve& current, std::span<const Pin> pins,
                        const Palette& palette, const std::function<void(PlotCanvas&)>& drawPlot);

}  // namespace tessaly

/*
 * Draws the variable-radius experiment's result, or passes a lab protocol's curve to drawLabPlot.
 * For a radius curve, only pins that are not lab curves are kept. They are placed on the current
 * curve's radius axis, which is scaled so that the field radius spans the field width. The value
 * scale is chosen to cover the curve and the placed pins together, and drawPlotWithLegend wraps
 * the drawing of pins, step curve, axes and labels.
 */
#include "ExperimentPlot.h"

#include "Experiment.h"
#include "LabPlot.h"
#include "ModelState.h"
#include "NumberText.h"
#include "PinDrawing.h"
#include "PinList.h"
#include "PlotCanvas.h"
#include "PlotPainter.h"

#include <cmath>

namespace tessaly {

namespace {

constexpr int origin = ModelState::PlotOrigin;

// Pixels per radius step along the radius axis.
double radiusScale(const PlotCurve& curve)
{
    const double fieldRadius = curve.parameters.RadiusOfReceptiveField;
    // With a field width of 500, a field radius of 50 gives 10 pixels per radius step; a radius at
    // or near zero falls back to 1 instead of dividing by it.
    return fieldRadius > 1e-5 ? ModelState::FieldWidth / fieldRadius : 1.0;
}

std::vector<PlacedPin> placePins(const PlotCurve& curve, std::span<const Pin> pins, const Palette& palette)
{
    const double xScale = radiusScale(curve);
    std::vector<PlacedPin> placed;
    for (const Pin& pin : pins)
        placed.push_back(placePin(pin, lastTabulatedRadius(pin.curve.parameters.RadiusOfReceptiveField),
                                  [xScale](int j) { return std::floor(j * xScale) + origin; }, palette));
    return placed;
}

void drawPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const PlacedPin> pins)
{
    canvas.fillWhite();
    const ValueScale scale = valueScaleFor(curve.values, placedValues(pins));
    drawPlacedPins(canvas, pins, scale);

    const double xScale = radiusScale(curve);
    // Each segment starts one step width left of the current point, at the previous value's
    // height. At 10 pixels per step the width is 11, so neighbouring segments overlap by a pixel.
    const std::int64_t stepWidth = std::int64_t{floorToInt(xScale)} + 1;
    canvas.setPen(PlotColour::Black, 1);
    std::int64_t previousY = scale.baseline;
    // Radius 0 is skipped, and the first segment rises from the baseline.
    for (int j = 1; j < ModelState::FieldWidth; ++j) {
        const int y = scale.yOf(valueOrZero(curve.values, j));
        const std::int64_t x = std::int64_t{floorToInt(j * xScale)} + origin;
        canvas.line(x - stepWidth, previousY, x, y);
        previousY = y;
    }

    drawAxes(canvas, scale.baseline);
    canvas.setPen(PlotColour::Black, 1);
    // The field radius is written in hundredths near the right end of the radius axis, just below
    // the baseline.
    canvas.text(ModelState::FieldWidth - 25, scale.baseline + 5,
                hundredthsText(curve.parameters.RadiusOfReceptiveField), false);
    drawValueLabels(canvas, scale);
}

}  // namespace

void drawExperimentPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins,
                        const Palette& palette)
{
    if (curve.lab) {
        drawLabPlot(canvas, curve, pins, palette);
        return;
    }
    // Pinned lab curves have other x axes than the radius.
    std::vector<Pin> radiusPins;
    for (const Pin& pin : pins)
        if (!pin.curve.lab)
            radiusPins.push_back(pin);
    const std::vector<PlacedPin> placed = placePins(curve, radiusPins, palette);
    drawPlotWithLegend(canvas, curve, radiusPins, palette, [&](PlotCanvas& target) { drawPlot(target, curve, placed); });
}

}  // namespace tessaly

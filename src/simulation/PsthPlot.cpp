#include "PsthPlot.h"

#include "ModelState.h"
#include "PinDrawing.h"
#include "PinList.h"
#include "PlotCanvas.h"
#include "PlotPainter.h"

#include <cmath>

namespace tessaly {

namespace {

constexpr int origin = ModelState::PlotOrigin;

// Bin j of a pin lies at time j times its own time scale: on this plot's axis at bin
// j * (pinned time scale / current time scale).
std::vector<PlacedPin> placePins(const PlotCurve& curve, std::span<const Pin> pins, const Palette& palette)
{
    std::vector<PlacedPin> placed;
    for (const Pin& pin : pins) {
        const double stretch = pin.curve.parameters.TimeScale / curve.parameters.TimeScale;
        if (stretch > 0.0 && std::isfinite(stretch))
            placed.push_back(placePin(pin, ModelState::PSTHLength - 1,
                                      [stretch](int j) { return origin + j * stretch; }, palette));
    }
    return placed;
}

void drawPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const PlacedPin> pins,
              const Palette& palette)
{
    const QColor onColour = qColorOf(palette.psthOn);
    const QColor offColour = qColorOf(palette.psthOff);
    canvas.fillWhite();
    const ValueScale scale = valueScaleFor(curve.values, placedValues(pins));
    const Parameters& p = curve.parameters;

    // Bars in one colour while the stimulus is on, in another after.
    for (int j = 1; j < ModelState::FieldWidth; ++j) {
        const int y = scale.yOf(valueOrZero(curve.values, j));
        const bool on = j * p.TimeScale <= curve.TurnOffTime;
        canvas.bar(origin + j, scale.baseline, y, on ? onColour : offColour);
    }
    drawPlacedPins(canvas, pins, scale);
    // The black curve joins the bars' tops, from the zero line at bin 0.
    int previousY = scale.yOf(0.0);
    for (int j = 1; j < ModelState::FieldWidth; ++j) {
        const int y = scale.yOf(valueOrZero(curve.values, j));
        canvas.step(origin + j, previousY, y, PlotColour::Black);
        previousY = y;
    }

    canvas.setPen(PlotColour::Silver, 1);
    const std::int64_t turnOffX = std::int64_t{origin} + p.turn_off_signal_PSTH_response;
    canvas.line(turnOffX, 0, turnOffX, ModelState::FieldHeight);
    canvas.text(turnOffX - 15, scale.baseline + 5, hundredthsText(curve.TurnOffTime), false);
    const std::int64_t endX = std::int64_t{origin} + curve.ComputedBinCount;
    canvas.line(endX, 0, endX, ModelState::FieldHeight);
    canvas.text(endX - 15, scale.baseline + 5, hundredthsText(curve.ResponseDuration), false);

    drawAxes(canvas, scale.baseline);
    drawValueLabels(canvas, scale);
}

}  // namespace

void drawPSTHPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins,
                  const Palette& palette)
{
    const std::vector<PlacedPin> placed = placePins(curve, pins, palette);
    drawPlotWithLegend(canvas, curve, pins, palette,
                       [&](PlotCanvas& target) { drawPlot(target, curve, placed, palette); });
}

}  // namespace tessaly

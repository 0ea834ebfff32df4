#include "PsthPlot.h"

#include "ModelState.h"

#include <QImage>
#include "PlotPainter.h"

namespace tessaly {

void drawPSTHPlot(QImage& bitmap, const ModelState& model)
{
    fillWhite(bitmap);
    const ValueScale scale = valueScaleFor(model.PSTHValues);
    constexpr int origin = ModelState::PlotOrigin;

    // Bars in yellow while the stimulus is on, grey after; the black curve joins their tops.
    int previousY = scale.yOf(0.0) == scale.baseline ? static_cast<int>(scale.baseline) : scale.yOf(0.0);
    for (int j = 1; j < ModelState::FieldWidth; ++j) {
        const int y = scale.yOf(model.PSTHValues[static_cast<size_t>(j)]);
        const int x = origin + j;
        const bool on = j * model.parameters.TimeScale <= model.TurnOffTime;
        drawBar(bitmap, x, scale.baseline, y, on ? PlotColour::Yellow : PlotColour::Gray);
        drawStep(bitmap, x, previousY, y, PlotColour::Black);
        previousY = y;
    }

    PlotPainter plot(bitmap);
    plot.setPen(PlotColour::Silver, 1);
    const std::int64_t turnOffX = std::int64_t{origin} + model.parameters.turn_off_signal_PSTH_response;
    plot.line(turnOffX, 0, turnOffX, ModelState::FieldHeight);
    plot.text(turnOffX - 15, scale.baseline + 5, hundredthsText(model.TurnOffTime), false);
    const std::int64_t endX = std::int64_t{origin} + model.ComputedBinCount;
    plot.line(endX, 0, endX, ModelState::FieldHeight);
    plot.text(endX - 15, scale.baseline + 5, hundredthsText(model.ResponseDuration), false);

    plot.axes(scale.baseline);
    plot.valueLabels(scale);
}

}  // namespace tessaly

#include "PsthPlot.h"

#include "Model.h"
#include "PlotPainter.h"

namespace tessaly {

void drawPSTHPlot(Model& model)
{
    model.PSTHBitmap.fill(PlotColour::White);
    const ValueScale scale = valueScaleFor(model.PSTHValues);
    PlotPainter plot(model.PSTHBitmap);
    constexpr int origin = Model::PlotOrigin;

    std::int64_t previousY = scale.baseline;
    for (int j = 1; j < Model::FieldWidth; ++j) {
        const int y = scale.yOf(model.PSTHValues[static_cast<size_t>(j)]);
        const int x = origin + j;
        const bool on = j * model.parameters.TimeScale <= model.TurnOffTime;
        plot.setPen(on ? PlotColour::Yellow : PlotColour::Gray, 1);
        plot.line(x, scale.baseline, x, y);
        plot.setPen(PlotColour::Black, 1);
        plot.line(x - 1, previousY, x, y);
        previousY = y;
    }

    plot.setPen(PlotColour::Silver, 1);
    const std::int64_t turnOffX = std::int64_t{origin} + model.parameters.turn_off_signal_PSTH_response;
    plot.line(turnOffX, 0, turnOffX, Model::FieldHeight);
    plot.text(turnOffX - 15, scale.baseline + 5, hundredthsText(model.TurnOffTime), false);
    const std::int64_t endX = std::int64_t{origin} + model.ComputedBinCount;
    plot.line(endX, 0, endX, Model::FieldHeight);
    plot.text(endX - 15, scale.baseline + 5, hundredthsText(model.ResponseDuration), false);

    plot.axes(scale.baseline);
    plot.valueLabels(scale);
}

}  // namespace tessaly

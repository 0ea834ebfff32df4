#include "Experiment.h"

#include "Model.h"
#include "ModelView.h"
#include "NumberText.h"
#include "PlotPainter.h"
#include "Psth.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr int RadiusBarMaximum = Model::FieldWidth * 6 / 5;

// Display mode comes back on every way out, also when a computation throws mid-run.
class ExperimentModeGuard {
public:
    explicit ExperimentModeGuard(Model& model) : model_(model) { model_.PSTHDisplayEnabled = false; }
    ~ExperimentModeGuard()
    {
        model_.ExperimentStopRequested = false;
        model_.PSTHDisplayEnabled = true;
    }
    ExperimentModeGuard(const ExperimentModeGuard&) = delete;
    ExperimentModeGuard& operator=(const ExperimentModeGuard&) = delete;

private:
    Model& model_;
};

}  // namespace

HeadlessRadiusBar::HeadlessRadiusBar(Model& model)
    : model_(model),
      position_(std::clamp(floorToInt(model.parameters.RadiusOfStimulus), 0, RadiusBarMaximum))
{
}

void HeadlessRadiusBar::setRadiusBarPosition(int position)
{
    position = std::clamp(position, 0, RadiusBarMaximum);
    if (position == position_)
        return;
    position_ = position;
    model_.parameters.RadiusOfStimulus = position;
}

void runVariableRadiusExperiment(Model& model, ModelView& view, ExperimentControls& controls)
{
    if (!timeScaleUsable(model.parameters.TimeScale)) {
        view.report(unusableTimeScaleMessage(model.parameters.TimeScale));
        return;
    }
    {
        ExperimentModeGuard experimentMode(model);
        model.ExperimentIndex = 0;
        model.parameters.StimulusXOffset = 0.0;
        model.parameters.StimulusYOffset = 0.0;
        std::fill(model.ExperimentValues.begin(), model.ExperimentValues.end(), 0.0);

        controls.setRadiusBarPosition(0);
        while (controls.radiusBarPosition() < model.parameters.RadiusOfReceptiveField
               && !model.ExperimentStopRequested && model.ExperimentIndex < Model::ExperimentLength) {
            computePSTH(model, view);
            const double radius = model.parameters.RadiusOfReceptiveField;
            controls.radiusDone(floorToInt(controls.radiusBarPosition() * 100 / radius));
            controls.setRadiusBarPosition(controls.radiusBarPosition() + 1);
            ++model.ExperimentIndex;
        }
    }
    if (model.drawsPictures)
        drawExperimentPlot(model);
    view.showBitmap(Page::Experiment);
}

void drawExperimentPlot(Model& model)
{
    fillWhite(model.ExperimentBitmap);
    const ValueScale scale = valueScaleFor(model.ExperimentValues);
    PlotPainter plot(model.ExperimentBitmap);
    constexpr int origin = Model::PlotOrigin;

    const double fieldRadius = model.parameters.RadiusOfReceptiveField;
    const double xScale = fieldRadius > 1e-5 ? Model::FieldWidth / fieldRadius : 1.0;
    const std::int64_t stepWidth = std::int64_t{floorToInt(xScale)} + 1;

    plot.setPen(PlotColour::Black, 1);
    std::int64_t previousY = scale.baseline;
    for (int j = 1; j < Model::FieldWidth; ++j) {
        const int y = scale.yOf(model.ExperimentValues[static_cast<size_t>(j)]);
        const std::int64_t x = std::int64_t{floorToInt(j * xScale)} + origin;
        plot.line(x - stepWidth, previousY, x, y);
        previousY = y;
    }

    plot.axes(scale.baseline);
    plot.setPen(PlotColour::Black, 1);
    plot.text(Model::FieldWidth - 25, scale.baseline + 5, hundredthsText(fieldRadius), false);
    plot.valueLabels(scale);
}

}  // namespace tessaly

#include "Experiment.h"

#include "ModelState.h"
#include "ModelView.h"
#include "NumberFormat.h"
#include "Psth.h"


#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr int RadiusBarMaximum = ModelState::FieldWidth * 6 / 5;

// Display mode comes back on every way out, also when a computation throws mid-run.
class ExperimentModeGuard {
public:
    explicit ExperimentModeGuard(ModelState& model) : model_(model) { model_.PSTHDisplayEnabled = false; }
    ~ExperimentModeGuard()
    {
        model_.ExperimentStopRequested = false;
        model_.PSTHDisplayEnabled = true;
    }
    ExperimentModeGuard(const ExperimentModeGuard&) = delete;
    ExperimentModeGuard& operator=(const ExperimentModeGuard&) = delete;

private:
    ModelState& model_;
};

}  // namespace

HeadlessRadiusBar::HeadlessRadiusBar(ModelState& model)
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

void runVariableRadiusExperiment(ModelState& model, ModelView& view, ExperimentControls& controls)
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
               && !model.ExperimentStopRequested && model.ExperimentIndex < ModelState::ExperimentLength) {
            computePSTH(model, view);
            const double radius = model.parameters.RadiusOfReceptiveField;
            controls.radiusDone(floorToInt(controls.radiusBarPosition() * 100 / radius));
            controls.setRadiusBarPosition(controls.radiusBarPosition() + 1);
            ++model.ExperimentIndex;
        }
    }
    if (model.pictures)
        model.pictures->drawExperimentPlot(model);
    view.showBitmap(Page::Experiment);
}

int lastTabulatedRadius(double fieldRadius)
{
    return std::min(std::max(floorToInt(fieldRadius), 0) - 1, ModelState::ExperimentLength - 1);
}

std::string emptyAveragingRangeMessage(const ModelState& model)
{
    const AveragingRange range = averagingRange(model);
    if (range.begin >= ModelState::PSTHLength)
        return "The averaging range lies beyond the last PSTH bin, "
            + std::to_string(ModelState::PSTHLength - 1)
            + ", so the experiment has nothing to average. Please move the range below bin "
            + std::to_string(ModelState::PSTHLength) + ".";
    return "The averaging range is empty: it begins and ends at bin " + std::to_string(range.begin)
        + ", so the experiment has nothing to average. Please set the end of the range above "
          "its beginning.";
}

}  // namespace tessaly

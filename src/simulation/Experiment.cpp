/*
 * Runs the variable-radius experiment on a model. A sweep resets the model's experiment state,
 * then each step computes one PSTH at the current stimulus-size bar position, reports progress,
 * moves the bar on by one and counts the radius in ExperimentIndex. It stops when the bar reaches
 * the field radius, a stop is requested or the table is full. A ModeGuard held in an optional
 * turns the PSTH display off for the run and turns it back on, clearing the stop request, when
 * finish() resets it or the sweep is destroyed. HeadlessRadiusBar stands in for the window's track
 * bar.
 */
#include "Experiment.h"

#include "ModelState.h"
#include "ModelView.h"
#include "NumberFormat.h"
#include "Psth.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// The bar's upper end, six fifths of the field width; the headless bar clamps to it, and
// radiiTotal uses it to tell when the bar can no longer reach the field radius.
constexpr int RadiusBarMaximum = ModelState::FieldWidth * 6 / 5;

}  // namespace

HeadlessRadiusBar::HeadlessRadiusBar(ModelState& model)
    : model_(model),
      position_(std::clamp(floorToInt(model.parameters.RadiusOfStimulus), 0, RadiusBarMaximum))
{
}

void HeadlessRadiusBar::setRadiusBarPosition(int position)
{
    position = std::clamp(position, 0, RadiusBarMaximum);
    // An unchanged position writes nothing, like a track bar that sends no change for it; so a
    // request beyond the end, clamped to the position already held, leaves RadiusOfStimulus as it
    // was.
    if (position == position_)
        return;
    position_ = position;
    model_.parameters.RadiusOfStimulus = position;
}

VariableRadiusSweep::VariableRadiusSweep(ModelState& model, ModelView& view, ExperimentControls& controls)
    : model_(model), view_(view), controls_(controls)
{
    // Returning before mode_ is set leaves started() false, so step() returns false at once and
    // finish() does nothing.
    if (!timeScaleUsable(model.parameters.TimeScale)) {
        view.report(unusableTimeScaleMessage(model.parameters.TimeScale));
        return;
    }
    // The guard comes first, so the display is off before any reset. Then the index goes to 0, the
    // stimulus is centred, every recorded value is zeroed and the bar goes to 0.
    mode_.emplace(model);
    model.ExperimentIndex = 0;
    model.parameters.StimulusXOffset = 0.0;
    model.parameters.StimulusYOffset = 0.0;
    std::fill(model.ExperimentValues.begin(), model.ExperimentValues.end(), 0.0);
    controls.setRadiusBarPosition(0);
}

VariableRadiusSweep::ModeGuard::ModeGuard(ModelState& model) : model_(model)
{
    model_.PSTHDisplayEnabled = false;
}

VariableRadiusSweep::ModeGuard::~ModeGuard()
{
    model_.ExperimentStopRequested = false;
    model_.PSTHDisplayEnabled = true;
}

bool VariableRadiusSweep::radiiLeft() const
{
    // The sweep goes on only while started, the bar is still below the field radius, no stop is
    // requested and the table has room.
    return mode_ && controls_.radiusBarPosition() < model_.parameters.RadiusOfReceptiveField
        && !model_.ExperimentStopRequested && model_.ExperimentIndex < ModelState::ExperimentLength;
}

bool VariableRadiusSweep::step()
{
    if (!radiiLeft())
        return false;
    computePSTH(model_, view_);
    const double radius = model_.parameters.RadiusOfReceptiveField;
    // radiiLeft has just ensured the radius exceeds the bar position, so it is above zero here.
    // Position 15 in a field of radius 30 reports floor(1500 / 30) = 50 %.
    controls_.radiusDone(floorToInt(controls_.radiusBarPosition() * 100 / radius));
    controls_.setRadiusBarPosition(controls_.radiusBarPosition() + 1);
    ++model_.ExperimentIndex;
    return radiiLeft();
}

int VariableRadiusSweep::radiiDone() const
{
    return model_.ExperimentIndex;
}

int VariableRadiusSweep::radiiTotal() const
{
    // Bar positions 0, 1, ... below the field radius; a field beyond the bar's end keeps the
    // bar there until every entry is recorded.
    const double radius = std::min(model_.parameters.RadiusOfReceptiveField, double(ModelState::ExperimentLength));
    // Counts positions 0 .. ceil(radius) - 1: radius 30.4 gives 31 positions, radius 30 gives 30.
    const int below = radius > 0.0 ? floorToInt(std::ceil(radius)) : 0;
    // When more positions are needed than the bar has (over 601), the bar stays clamped at its end
    // and the sweep runs until the table is full.
    return below > RadiusBarMaximum + 1 ? ModelState::ExperimentLength : below;
}

void VariableRadiusSweep::finish()
{
    if (!mode_)
        return;
    // Display mode comes back before the plot is drawn.
    mode_.reset();
    // The plot is drawn only when the model has pictures attached; the page is shown either way.
    if (model_.pictures)
        model_.pictures->drawExperimentPlot(model_);
    view_.showBitmap(Page::Experiment);
}

void runVariableRadiusExperiment(ModelState& model, ModelView& view, ExperimentControls& controls)
{
    VariableRadiusSweep sweep(model, view, controls);
    while (sweep.step()) {
    }
    sweep.finish();
}

int lastTabulatedRadius(double fieldRadius)
{
    // Field radius 30.7 gives 29; a radius below 1 gives -1, so the table has no rows; the result
    // never passes the last recorded index.
    return std::min(std::max(floorToInt(fieldRadius), 0) - 1, ModelState::ExperimentLength - 1);
}

std::string emptyAveragingRangeMessage(const ModelState& model)
{
    const AveragingRange range = averagingRange(model);
    // Two reasons are told apart: a range that starts past the last PSTH bin, or one whose begin
    // and end coincide.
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

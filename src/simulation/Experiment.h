#pragma once

#include <string>


namespace tessaly {

struct ModelState;
class ModelView;

// What the sweep needs of the window besides the model: the stimulus-size track bar, whose
// change step sets RadiusOfStimulus when its position really changes, and a pause after each
// radius in which the window repaints and may request a stop.
class ExperimentControls {
public:
    virtual ~ExperimentControls() = default;
    virtual int radiusBarPosition() const = 0;
    virtual void setRadiusBarPosition(int position) = 0;
    virtual void radiusDone(int progressPercent) = 0;
};

// The size bar without a window: range 0 .. 600, and a change sets RadiusOfStimulus.
class HeadlessRadiusBar : public ExperimentControls {
public:
    explicit HeadlessRadiusBar(ModelState& model);
    int radiusBarPosition() const override { return position_; }
    void setRadiusBarPosition(int position) override;
    void radiusDone(int) override {}

private:
    ModelState& model_;
    int position_;
};

// The variable-radius experiment: a centred stimulus swept from radius 0 up to the field
// radius, one experiment-mode PSTH per radius recording the mean over the averaging range into
// ExperimentValues, then ExperimentBitmap drawn and shown. Stops early when
// ExperimentStopRequested is set between two radii.
void runVariableRadiusExperiment(ModelState& model, ModelView& view, ExperimentControls& controls);

// The largest radius the experiment's table shows for a field of this radius: radius 0 is
// recorded but not tabulated, and the sweep ends below the field radius, so the rows are
// 1 .. floor(fieldRadius) - 1 (none when that is below 1), within the recorded radii.
int lastTabulatedRadius(double fieldRadius);

// Why a run with this averaging range would have nothing to average; ask only when
// averagingRange(model).empty().
std::string emptyAveragingRangeMessage(const ModelState& model);

}  // namespace tessaly

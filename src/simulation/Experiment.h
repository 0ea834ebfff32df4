#pragma once

#include <optional>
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

// The same sweep one radius at a time, for a front end that cannot wait inside the loop (the
// browser's worker reports progress between steps): constructing it starts the run (or
// reports an unusable time scale and runs nothing), step() computes one radius and says
// whether more are left, finish() draws and shows the plot. Experiment mode lasts from the
// start to finish() or the sweep's end, also when a computation throws.
class VariableRadiusSweep {
public:
    VariableRadiusSweep(ModelState& model, ModelView& view, ExperimentControls& controls);
    VariableRadiusSweep(const VariableRadiusSweep&) = delete;
    VariableRadiusSweep& operator=(const VariableRadiusSweep&) = delete;

    bool started() const { return mode_.has_value(); }
    bool step();
    void finish();
    // Radii recorded so far, and how many the whole run records for the current field.
    int radiiDone() const;
    int radiiTotal() const;

private:
    bool radiiLeft() const;

    // Display mode comes back on every way out.
    class ModeGuard {
    public:
        explicit ModeGuard(ModelState& model);
        ~ModeGuard();
        ModeGuard(const ModeGuard&) = delete;
        ModeGuard& operator=(const ModeGuard&) = delete;

    private:
        ModelState& model_;
    };

    ModelState& model_;
    ModelView& view_;
    ExperimentControls& controls_;
    std::optional<ModeGuard> mode_;
};

// The largest radius the experiment's table shows for a field of this radius: radius 0 is
// recorded but not tabulated, and the sweep ends below the field radius, so the rows are
// 1 .. floor(fieldRadius) - 1 (none when that is below 1), within the recorded radii.
int lastTabulatedRadius(double fieldRadius);

// Why a run with this averaging range would have nothing to average; ask only when
// averagingRange(model).empty().
std::string emptyAveragingRangeMessage(const ModelState& model);

}  // namespace tessaly

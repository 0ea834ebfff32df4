/*
 * Runs a lab protocol: one stimulus parameter swept over a list of values, each giving a response
 * averaged over a lab window. The values come from an explicit range or from defaults sized by the
 * built field radius, and protocolStimulus turns each value into a whole parameter set.
 * runProtocol drives the model point by point, preferring the neuron's cached delay order and
 * falling back to a whole PSTH, while a SweepGuard restores the model on every way out. The
 * settings text and the spatial-frequency helpers describe the same sweep for labels and fits.
 */
#include "Protocol.h"

#include "AveragedResponse.h"
#include "HeadlessView.h"
#include "NumberFormat.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "Psth.h"
#include "ReceptiveField.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tessaly {

namespace {

// The sweep's own view: nothing shown, and a stimulus outside the field simply gives the
// spontaneous rate instead of a message per point.
class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

// Puts back what the sweep changed in the model, on every way out.
class SweepGuard {
public:
    explicit SweepGuard(ModelState& model)
        : model_(model),
          parameters_(model.parameters),
          rotation_(model.StimulusRotationRadians),
          pictures_(model.pictures),
          display_(model.PSTHDisplayEnabled),
          index_(model.ExperimentIndex)
    {
    }
    ~SweepGuard()
    {
        // The radius a build wrote during the sweep survives the restore; every other parameter
        // goes back to its saved value.
        const double builtRadius = model_.parameters.RadiusOfReceptiveField;
        model_.parameters = parameters_;
        model_.parameters.RadiusOfReceptiveField = builtRadius;  // derived: the build's value stands
        model_.StimulusRotationRadians = rotation_;
        model_.pictures = pictures_;
        model_.PSTHDisplayEnabled = display_;
        model_.ExperimentIndex = index_;
        // Both are marked stale because the stimulus and PSTH arrays still hold one point's
        // results, not the restored parameters.
        model_.StimulusStale = true;
        model_.PSTHStale = true;
    }
    SweepGuard(const SweepGuard&) = delete;
    SweepGuard& operator=(const SweepGuard&) = delete;

private:
    ModelState& model_;
    Parameters parameters_;
    double rotation_;
    ModelPictures* pictures_;
    bool display_;
    std::int32_t index_;
};

std::vector<double> rangeValues(const SweepRange& range)
{
    std::vector<double> values;
    // A zero, negative or NaN step, or a non-finite bound, gives no values; the negated test is
    // what catches NaN.
    if (!(range.step > 0.0) || !std::isfinite(range.from) || !std::isfinite(range.to))
        return values;
    // The tolerance absorbs rounding: {0, 0.3, 0.1} reaches 0.30000000000000004 at k = 3, which is
    // kept because it exceeds 0.3 by less than 1e-10, so four values.
    const double tolerance = range.step * 1e-9;
    for (int k = 0;; ++k) {
        // from + k × step rather than a running sum, so error does not build up along the range.
        const double value = range.from + k * range.step;
        // The cap of ExperimentLength × 8 values bounds a tiny step over a wide range.
        if (value > range.to + tolerance || k >= ModelState::ExperimentLength * 8)
            break;
        values.push_back(value);
    }
    return values;
}

// The field radius of the model's neuron, from a build (reused when the neuron is unchanged).
double builtFieldRadius(ModelState& model)
{
    QuietView view;
    buildReceptiveField(model, view);
    // The build leaves the radius in the model's parameters, where it is read back.
    return model.parameters.RadiusOfReceptiveField;
}

std::vector<double> defaultValues(double fieldRadius, const ProtocolSettings& settings)
{
    // Field radius 5.5 gives r = 5: annulus radii 0 .. 4, position offsets -5 .. 5, grating sizes
    // 1 .. 5; area summation compares with 5.5 itself, so radii 0 .. 5.
    const double r = std::floor(fieldRadius);
    switch (settings.protocol) {
    case Protocol::AreaSummation: {
        // As the experiment: every whole radius below the field radius, within its table.
        std::vector<double> radii;
        for (int radius = 0; radius < fieldRadius && radius < ModelState::ExperimentLength; ++radius)
            radii.push_back(radius);
        return radii;
    }
    case Protocol::Annulus:
        return rangeValues({0.0, r - 1.0, 1.0});
    case Protocol::PositionScan:
        return rangeValues({-r, r, 1.0});
    case Protocol::SpatialFrequency:
        return rangeValues({1.0, r, 1.0});
    case Protocol::Orientation:
        // Orientation ignores the field and runs from 0 up to 180 degrees at the settings' step.
        return rangeValues({0.0, 180.0, settings.stepDegrees});
    }
    return {};
}

}  // namespace

std::string protocolSettingsText(const ProtocolSettings& settings)
{
    // Each key appears only where it applies: range when set, spot and angle for the position
    // scan, size and step for orientation, window when set, and seed and msPerUnit beside a
    // positive trial count.
    std::string text = protocolName(settings.protocol);
    if (settings.range)
        text += " range=" + numberText(settings.range->from) + ':' + numberText(settings.range->to) + ':'
              + numberText(settings.range->step);
    if (settings.protocol == Protocol::PositionScan)
        text += " spot=" + numberText(settings.spotSize) + " angle=" + numberText(settings.angleDegrees);
    if (settings.protocol == Protocol::Orientation) {
        if (settings.gratingSize)
            text += " size=" + numberText(*settings.gratingSize);
        text += " step=" + numberText(settings.stepDegrees);
    }
    if (settings.window)
        text += " window=" + numberText(settings.window->from) + ':' + numberText(settings.window->to);
    if (settings.trials > 0)
        text += " trials=" + std::to_string(settings.trials) + " seed=" + std::to_string(settings.seed)
              + " msPerUnit=" + numberText(settings.msPerUnit);
    return text;
}

std::vector<double> protocolValues(ModelState& model, const ProtocolSettings& settings)
{
    // A set range needs no field, so no build runs; otherwise the field is built to size the
    // defaults.
    if (settings.range)
        return rangeValues(*settings.range);
    return defaultValues(builtFieldRadius(model), settings);
}

std::vector<double> protocolValuesForField(double fieldRadius, const ProtocolSettings& settings)
{
    return settings.range ? rangeValues(*settings.range) : defaultValues(fieldRadius, settings);
}

Parameters protocolStimulus(const Parameters& model, const ProtocolSettings& settings, double value)
{
    Parameters p = model;
    // Offsets are zeroed so every stimulus is centred, except the position scan's, which sets its
    // own below.
    p.StimulusXOffset = 0.0;
    p.StimulusYOffset = 0.0;
    switch (settings.protocol) {
    case Protocol::AreaSummation:
        p.RadiusOfStimulus = value;  // type and inversion stay the model's, as in the experiment
        break;
    case Protocol::Annulus:
        p.StimulusType = CircularStimulus;
        p.InvertedStimulus = 1;
        p.RadiusOfStimulus = value;
        break;
    case Protocol::PositionScan: {
        const double angle = settings.angleDegrees * std::numbers::pi / 180.0;
        p.StimulusType = CircularStimulus;
        p.InvertedStimulus = 0;
        p.RadiusOfStimulus = settings.spotSize;
        // Whole pixels: the centre is the pixel nearest to the point on the line (+ 0.0 turns
        // a rounded -0 into 0).
        p.StimulusXOffset = std::round(value * std::cos(angle)) + 0.0;
        p.StimulusYOffset = std::round(value * std::sin(angle)) + 0.0;
        break;
    }
    case Protocol::SpatialFrequency:
        p.StimulusType = GratingStimulus;
        p.InvertedStimulus = 0;
        p.RadiusOfStimulus = value;
        break;
    case Protocol::Orientation:
        p.StimulusType = GratingStimulus;
        p.InvertedStimulus = 0;
        // Without a grating size the model's own stimulus radius is used.
        p.RadiusOfStimulus = settings.gratingSize.value_or(model.RadiusOfStimulus);
        p.StimulusRotationAngle = value;
        break;
    }
    return p;
}

ProtocolCurve runProtocol(ModelState& model, const ProtocolSettings& settings,
                          const ProtocolProgress& progress)
{
    ProtocolCurve curve;
    curve.protocol = settings.protocol;
    // No values are computed and the model is left untouched.
    if (!timeScaleUsable(model.parameters.TimeScale)) {
        curve.complete = true;
        return curve;
    }
    // Computed before the guard and before the pictures are cleared, so a build it triggers still
    // draws its picture.
    const std::vector<double> values = protocolValues(model, settings);
    SweepGuard guard(model);
    // The field (and its picture) is built above; the points draw nothing.
    model.pictures = nullptr;
    model.PSTHDisplayEnabled = false;
    model.ExperimentIndex = -1;  // record nothing into ExperimentValues
    const Parameters base = model.parameters;
    const double baseRotation = model.StimulusRotationRadians;
    // The default window needs the neuron's delay order: from the model's last PSTH when it
    // is current, or else from the first point's.
    std::optional<LabWindow> window;
    // Only a current PSTH with a built delay order can give the window without a new computation.
    if (model.cache.neuronOrderBuilt && !model.PSTHStale)
        window = labWindowOf(model, settings.window);
    QuietView view;
    const int total = static_cast<int>(values.size());
    for (int i = 0; i < total; ++i) {
        const double value = values[static_cast<size_t>(i)];
        const Parameters stimulus = protocolStimulus(base, settings, value);
        const double rotation = settings.protocol == Protocol::Orientation
                                    ? rotationRadians(stimulus.StimulusRotationAngle)
                                    : baseRotation;
        // A whole PSTH where the neuron's delay order cannot serve; trials are drawn from it.
        std::optional<LabMean> response;
        // The delay-order path needs no trials and a known window; when it returns nothing, a
        // whole PSTH follows.
        if (settings.trials <= 0 && window)
            response = averagedResponseFromOrder(model, stimulus, rotation, window->bins);
        ProtocolPoint point{value};
        if (!response) {
            // The model must hold the point's stimulus and rotation before computePSTH reads them;
            // the guard undoes both.
            model.parameters = stimulus;
            model.StimulusRotationRadians = rotation;
            computePSTH(model, view);
            // The first computed PSTH fixes the window for every later point, so all points
            // average the same bins.
            if (!window)
                window = labWindowOf(model, settings.window);
            response = labMeanOf(model.PSTHValues, window->bins);
            if (settings.trials > 0) {
                // Drawn from this point's PSTH with the settings' count, seed and msPerUnit.
                point.trialRates = trialRates(model, window->bins, settings.trials, settings.seed, settings.msPerUnit);
                point.trials = summarizeTrials(point.trialRates);
            }
        }
        point.response = response->rate;
        point.responseRaw = response->raw;
        curve.points.push_back(std::move(point));
        // Stored at each point so that a curve stopped early still carries its window.
        curve.window = *window;
        // A stop asked for at the last point is ignored: the loop ends and the curve is marked
        // complete.
        if (progress && !progress(i + 1, total) && i + 1 < total)
            return curve;
    }
    if (window)
        curve.window = *window;
    curve.complete = true;
    return curve;
}

double stripeWidthOfSize(double size) { return 2.0 * size; }

// Size 5: stripes 10 wide, period 20, so 100 / 20 = 5 cycles per 100 pixels.
double cyclesPer100PixelsOfSize(double size) { return 100.0 / (4.0 * size); }

}  // namespace tessaly

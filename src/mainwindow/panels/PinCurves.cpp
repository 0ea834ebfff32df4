/*
 * Rebuilds a pinned curve by recomputing it from the pin's saved parameters on a fresh model. It
 * also reduces a curve to what a session keeps of it. A lab pin reruns its protocol with the saved
 * settings. Otherwise the PSTH is computed first, and the page decides whether the PSTH curve or
 * the variable-radius experiment's curve is taken.
 */
#include "PinCurves.h"

#include "Experiment.h"
#include "HeadlessView.h"
#include "LabResults.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "Protocol.h"
#include "Psth.h"

#include <memory>

namespace tessaly {

namespace {

// The pin's messages were told when it was first computed.
class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

}  // namespace

PlotCurve recomputedPin(Page plot, const SessionPin& pin)
{
    auto model = std::make_unique<ModelState>();  // megabytes of arrays: off the stack
    model->parameters = pin.parameters;
    // Only the parameters are copied into the fresh model, so the rotation in radians is derived
    // here from the saved angle.
    model->StimulusRotationRadians = rotationRadians(pin.parameters.StimulusRotationAngle);
    QuietView view;
    PlotCurve curve;
    if (pin.lab) {
        const ProtocolCurve sweep = runProtocol(*model, pin.lab->settings);
        std::vector<double> responses;
        for (const ProtocolPoint& point : sweep.points)
            responses.push_back(point.response);
        // A lab pin's curve is always marked as the experiment page's, whichever plot asked. Its
        // plain responses are taken from each point's response.
        curve = {Page::Experiment, pin.parameters, responses, 0.0, 0.0, 0,
                 LabResults::curveOf(sweep, pin.lab->settings, pin.parameters, pin.lab->fit)};
    } else {
        computePSTH(*model, view);
        if (plot == Page::PSTH) {
            curve = psthCurveOf(*model);
        } else {
            HeadlessRadiusBar radiusBar(*model);
            runVariableRadiusExperiment(*model, view, radiusBar);
            curve = experimentCurveOf(*model);
        }
    }
    // As pinned: the set kept, whatever the computation left in the model's.
    curve.parameters = pin.parameters;
    return curve;
}

SessionPin sessionPinOf(const PlotCurve& curve)
{
    // Keeps only the parameters and, for a lab curve, its settings and Fit; recomputedPin rebuilds
    // the data from these.
    SessionPin pin{curve.parameters, std::nullopt};
    if (curve.lab)
        pin.lab = SessionLab{curve.lab->settings, curve.lab->fitted};
    return pin;
}

}  // namespace tessaly

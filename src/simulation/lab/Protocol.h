#pragma once

#include "LabWindow.h"
#include "Parameters.h"
#include "ProtocolSettings.h"
#include "SpikeTrains.h"
#include "TrialNoise.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct ModelState;

// The protocol and the settings that apply to it in one line, as a picture records where its
// curve came from: "position range=-40:40:2 spot=3 angle=0 trials=20 seed=7 msPerUnit=10".
std::string protocolSettingsText(const ProtocolSettings& settings);

// One point: the swept value and the response over the lab's window (spikes per second), each
// bin below 0 counted as 0, with the plain mean of the bins beside it; with trials, each
// trial's rate in that window (trialRates in TrialNoise.h) and their summary.
struct ProtocolPoint {
    double value = 0.0;
    double response = 0.0;
    std::vector<double> trialRates{};
    TrialSummary trials{};
    double responseRaw = 0.0;
};

struct ProtocolCurve {
    Protocol protocol = Protocol::AreaSummation;
    std::vector<ProtocolPoint> points;
    bool complete = false;  // false: stopped before the last point
    LabWindow window{};     // the bins every point averages
};

// Called after each point with the points done and the total; returning false stops the sweep
// there (the points done are kept).
using ProtocolProgress = std::function<bool(int done, int total)>;

// The swept values the protocol will use for this model; the field is built when needed.
std::vector<double> protocolValues(ModelState& model, const ProtocolSettings& settings);
// The same for a field of this radius, as a build of the model's neuron left it: no new build,
// so a PSTH just computed stays current.
std::vector<double> protocolValuesForField(double fieldRadius, const ProtocolSettings& settings);

// The whole parameter set of one point's stimulus: the model's parameters with the stimulus
// keys the protocol sets. A single PSTH from these parameters (with the rotation in radians
// of StimulusRotationAngle) averaged over the lab's window gives that point's response.
Parameters protocolStimulus(const Parameters& model, const ProtocolSettings& settings, double value);

// Runs the sweep on the model, reusing the neuron's cached work from point to point. The
// model's parameters and rotation are restored afterwards and its stimulus and PSTH marked
// stale; its stimulus and PSTH arrays hold one of the points'. The window is the settings' lab
// window (LabWindow.h). An unusable time scale gives an empty, complete curve (ask
// timeScaleUsable first); an empty window gives zeros, as in the experiment.
ProtocolCurve runProtocol(ModelState& model, const ProtocolSettings& settings,
                          const ProtocolProgress& progress = {});

// Spatial frequency axes: a grating of size s has stripes 2 s wide and a period of 4 s pixels.
double stripeWidthOfSize(double size);
double cyclesPer100PixelsOfSize(double size);

}  // namespace tessaly

#pragma once

#include "Bootstrap.h"
#include "CurveFit.h"
#include "Protocol.h"
#include "ProtocolFitter.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaly {

struct BatchOptions;
struct ModelState;
struct ProtocolOption;

// The lab's settings from the command line: the range is given in the unit of the file's
// first column (the spatial frequency's in stripe width, twice the grating size it sweeps).
ProtocolSettings protocolSettingsOf(const BatchOptions& options);

// The first column's name of a protocol's file: radius, inner_radius, offset, stripe_width,
// rotation_degrees.
const char* protocolColumnName(Protocol protocol);

// Whether --experiment writes the variable-radius experiment's own file: area summation over
// the experiment's radii and its averaging range, noiseless, no lab window given.
bool writesExperimentFile(const BatchOptions& options);

// The CSV of a curve: the swept quantity, average_spike_frequency (rectified bin by bin), with
// trials trial_mean,trial_sem; then average_spike_frequency_raw, the window in time units and
// window_ends_early, with trials the window in ms; numbers in their shortest exact text.
QByteArray protocolTableText(const ProtocolCurve& curve, bool withTrials, double msPerUnit = DefaultMsPerUnit);

// "key: value" lines of the fit to the curve (fitDataOf: with two or more trials, to the
// trials' means), then "key_ci_low" and "key_ci_high" after each value (bootstrap over whole
// trials); a failed fit is the line "fit_failed: reason".
QString fitText(const ProtocolCurve& curve, FitModel model, const BootstrapSettings& bootstrap);

}  // namespace tessaly

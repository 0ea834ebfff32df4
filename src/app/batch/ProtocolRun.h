#pragma once

#include "Bootstrap.h"
#include "CurveFit.h"
#include "Protocol.h"
#include "ProtocolFitter.h"

#include <QByteArray>
#include <QString>

#include "Parameters.h"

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
// the experiment's radii and its averaging range, noiseless, unfitted, no lab window given (a
// fit's residuals go in the protocol's CSV).
bool writesExperimentFile(const BatchOptions& options);

// The CSV of a curve: the swept quantity, average_spike_frequency (rectified bin by bin), with
// trials trial_mean,trial_sem; then average_spike_frequency_raw, the window in time units and
// window_ends_early, with trials the window in ms; with a fit's residuals fit_residual (what
// was fitted minus the fitted curve); numbers in their shortest exact text.
QByteArray protocolTableText(const ProtocolCurve& curve, bool withTrials, double msPerUnit = DefaultMsPerUnit,
                             std::span<const double> residuals = {});

// The fit of the curve as the command line asks for it (fitProtocolCurve).
ProtocolFit protocolFitOf(const ProtocolCurve& curve, const BatchOptions& options, const Parameters& parameters);

// "key: value" lines of the fit: each value the data determine, each fitted parameter's
// standard error (key_se) after it, and with trials "key_ci_low" and "key_ci_high" (bootstrap
// over whole trials); then baseline_held (the value it was held at) when the baseline was held,
// centre_sign (+1 or -1, the sign the centre's gain was held to), not_identifiable (the
// parameters left out, separated by spaces) and not_identifiable_reason, and
// correlation_A_B for strongly correlated pairs. A fit that cannot run is the line
// "fit_failed: reason"; a fit that ran but fails its judgement is that line followed by
// r_squared, rmse, aic, baseline_held and centre_sign.
QString fitText(const ProtocolFit& fit);

}  // namespace tessaly

#pragma once

#include "Bootstrap.h"
#include "CurveFit.h"
#include "Parameters.h"
#include "Protocol.h"

#include <optional>
#include <span>
#include <string>

namespace tessaly {

// The two model families a curve can be fitted with: the difference of Gaussians fits every
// protocol but the orientation's, the ratio of Gaussians area summation and the annulus.
enum class FitModel { DifferenceOfGaussians, RatioOfGaussians };

// How the user asks for the baseline: held at the model's spontaneous rate (the default: with
// no stimulus the model fires at that rate, so the curve's far end is known) or fitted.
enum class FitBaseline { Spontaneous, Free };

// The fit's constraints for this model's curve of this protocol: the centre's sign from the
// cell's polarity (an ON centre answers light on it with a rise, an OFF centre with a fall);
// for an area-summation curve of the model's own inverted stimulus, lit outside the spot, the
// annulus's terms; the baseline held at the spontaneous rate unless freed (always fitted for
// the spatial frequency, whose finest grating still lights half the field).
FitOptions fitOptionsFor(const Parameters& model, Protocol protocol,
                         FitBaseline baseline = FitBaseline::Spontaneous, AreaForm form = AreaForm::Disc);

// The fit of the protocol's curve, or why there is none (among them a protocol that has no
// model of this kind).
CurveFitter protocolFitter(Protocol protocol, FitModel model, const FitOptions& options = {});
std::optional<std::string> fitProblem(Protocol protocol, FitModel model);
// Whether both model families fit this protocol, so that they are shown side by side.
bool bothModelsFit(Protocol protocol);

// A protocol curve's fit as every front end shows it: the fit (to the trials' means, judged by
// their standard errors, when the curve has two or more trials per point) and its bootstrap
// intervals over whole trials for what the data determine.
struct ProtocolFit {
    CurveFit fit;
    std::vector<ConfidenceInterval> intervals;
    bool withIntervals = false;  // the curve had trials to resample
    bool stopped = false;        // the bootstrap was stopped before its end: no intervals
};
ProtocolFit fitProtocolCurve(const ProtocolCurve& curve, FitModel model, const FitOptions& options,
                             const BootstrapSettings& bootstrap);

// Of two fits of the same curve (a difference and a ratio of Gaussians), the better by AIC
// (lower is better; both have five parameters, so this is also the lower residual sum), or
// nothing when either failed. 0 for the first, 1 for the second.
std::optional<int> betterByAic(const CurveFit& first, const CurveFit& second);

// The area-summation fit's keys, in the order its values come, for a sweep's columns.
std::span<const char* const> areaFitKeys();

// The names of the --fit-form and --fit-baseline choices ("disc", "slit"; "spontaneous",
// "free"), and back; nothing for a name that is none of them.
const char* areaFormName(AreaForm form);
std::optional<AreaForm> areaFormNamed(std::string_view name);
std::optional<FitBaseline> fitBaselineNamed(std::string_view name);

}  // namespace tessaly

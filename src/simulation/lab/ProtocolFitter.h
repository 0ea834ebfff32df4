#pragma once

#include "Bootstrap.h"
#include "CurveFit.h"
#include "Protocol.h"

#include <optional>
#include <span>
#include <string>

namespace tessaly {

// The two model families a curve can be fitted with: the difference of Gaussians fits every
// protocol but the orientation's, the ratio of Gaussians area summation and the annulus.
enum class FitModel { DifferenceOfGaussians, RatioOfGaussians };

// The fit of the protocol's curve, or why there is none (among them a protocol that has no
// model of this kind).
CurveFitter protocolFitter(Protocol protocol, FitModel model);
std::optional<std::string> fitProblem(Protocol protocol, FitModel model);

// The area-summation fit's keys, in the order its values come, for a sweep's columns.
std::span<const char* const> areaFitKeys();

}  // namespace tessaly

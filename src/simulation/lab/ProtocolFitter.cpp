/*
 * Picks the curve fitter for a protocol and model family, and says why a pairing has no fit.
 */
#include "ProtocolFitter.h"

#include "FieldFits.h"

namespace tessaly {

namespace {

// The area-summation and annulus fits take a ratio or a difference of Gaussians.
AreaModel areaModelOf(FitModel model)
{
    return model == FitModel::RatioOfGaussians ? AreaModel::RatioOfGaussians
                                               : AreaModel::DifferenceOfGaussians;
}

// The order matters: a sweep's columns take the area fit's values in this sequence.
constexpr const char* AreaFitKeys[] = {"baseline",      "centre_gain",    "centre_size",
                                       "surround_gain", "surround_size",  "optimal_radius",
                                       "suppression_index", "r_squared",  "rmse"};

}  // namespace

std::optional<std::string> fitProblem(Protocol protocol, FitModel model)
{
    if (protocol == Protocol::Orientation)
        return "the orientation protocol has no fit: a circular field is not tuned to orientation";
    // The ratio is refused only for position and spatial frequency; orientation was refused above
    // for every model.
    if (model == FitModel::RatioOfGaussians
        && (protocol == Protocol::PositionScan || protocol == Protocol::SpatialFrequency))
        return "the ratio of Gaussians fits area summation and the annulus only; use --fit dog";
    return std::nullopt;
}

CurveFitter protocolFitter(Protocol protocol, FitModel model)
{
    switch (protocol) {
    case Protocol::AreaSummation:
    case Protocol::Annulus:
        // The lambda captures the family and whether the curve is an annulus, so one fit function
        // serves both protocols.
        return [area = areaModelOf(model), annulus = protocol == Protocol::Annulus](
                   std::span<const double> x, std::span<const double> y, std::span<const double> start) {
            return fitAreaSummation(area, x, y, annulus, start);
        };
    case Protocol::PositionScan:
        // These two ignore the model; fitProblem is what turns the ratio away for them.
        return fitPositionProfile;
    case Protocol::SpatialFrequency:
        return fitSpatialFrequency;
    case Protocol::Orientation:
        break;
    }
    // Orientation, and any value outside the cases, gets a value-initialised fitter.
    return {};
}

std::span<const char* const> areaFitKeys() { return AreaFitKeys; }

}  // namespace tessaly

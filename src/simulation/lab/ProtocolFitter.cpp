#include "ProtocolFitter.h"

#include "FieldFits.h"
#include "FitData.h"

#include <limits>
#include "FieldRadius.h"

namespace tessaly {

namespace {

// The area-summation and annulus fits take a ratio or a difference of Gaussians.
AreaModel areaModelOf(FitModel model)
{
    return model == FitModel::RatioOfGaussians ? AreaModel::RatioOfGaussians
                                               : AreaModel::DifferenceOfGaussians;
}

constexpr const char* AreaFitKeys[] = {"baseline",      "centre_gain",    "centre_size",
                                       "surround_gain", "surround_size",  "optimal_radius",
                                       "fit_suppression_index", "r_squared",  "rmse", "aic"};

}  // namespace

FitOptions fitOptionsFor(const Parameters& model, Protocol protocol, FitBaseline baseline, AreaForm form)
{
    FitOptions options;
    options.areaForm = form;
    options.centreSign = centreZoneIsOn(model.DistanceToSoma, model.Parameter1, model.Parameter2) ? 1.0 : -1.0;
    options.litOutside = protocol == Protocol::AreaSummation && model.InvertedStimulus != 0;
    // The spontaneous rate is the curve's far end where the stimulus leaves the field dark: a
    // spot of radius 0, an annulus beyond the field, a spot far off the centre. A grating of fine
    // stripes still lights half the field, so the spatial frequency's baseline is fitted.
    if (baseline == FitBaseline::Spontaneous && protocol != Protocol::SpatialFrequency)
        options.baseline = model.SpontaneousActivity;
    return options;
}

std::optional<std::string> fitProblem(Protocol protocol, FitModel model)
{
    if (protocol == Protocol::Orientation)
        return "the orientation protocol has no fit: a circular field is not tuned to orientation";
    if (model == FitModel::RatioOfGaussians
        && (protocol == Protocol::PositionScan || protocol == Protocol::SpatialFrequency))
        return "the ratio of Gaussians fits area summation and the annulus only; use --fit dog";
    return std::nullopt;
}

bool bothModelsFit(Protocol protocol) { return protocol == Protocol::AreaSummation || protocol == Protocol::Annulus; }

CurveFitter protocolFitter(Protocol protocol, FitModel model, const FitOptions& options)
{
    switch (protocol) {
    case Protocol::AreaSummation:
    case Protocol::Annulus:
        return [area = areaModelOf(model), annulus = protocol == Protocol::Annulus, options](
                   std::span<const double> x, std::span<const double> y, std::span<const double> start) {
            return fitAreaSummation(area, x, y, annulus, start, options);
        };
    case Protocol::PositionScan:
        return [options](std::span<const double> x, std::span<const double> y, std::span<const double> start) {
            return fitPositionProfile(x, y, start, options);
        };
    case Protocol::SpatialFrequency:
        // Whether a light or a dark stripe lies on the centre changes with the stripe width (the
        // grating's phase at the centre), so the centre's sign is not the cell's polarity alone:
        // both signs are fitted and the closer fit is kept.
        return [options](std::span<const double> x, std::span<const double> y, std::span<const double> start) {
            FitOptions flipped = options;
            flipped.centreSign = -options.centreSign;
            CurveFit fit = fitSpatialFrequency(x, y, start, options);
            CurveFit other = fitSpatialFrequency(x, y, start, flipped);
            const auto goodness = [](const CurveFit& f) {
                return f.values.empty() ? -std::numeric_limits<double>::infinity() : f.value("r_squared");
            };
            return goodness(other) > goodness(fit) ? other : fit;
        };
    case Protocol::Orientation:
        break;
    }
    return {};
}

ProtocolFit fitProtocolCurve(const ProtocolCurve& curve, FitModel model, const FitOptions& options,
                             const BootstrapSettings& bootstrap)
{
    ProtocolFit result;
    const FitData data = fitDataOf(curve);
    const CurveFitter fitter = protocolFitter(curve.protocol, model, judgedBy(options, data));
    result.fit = fitter(data.x, data.y, {});
    result.withIntervals = data.withIntervals;
    if (result.fit.ok() && data.withIntervals) {
        // The resamples are not judged: each only adds its numbers to the spread.
        const BootstrapResult intervals =
            bootstrapIntervals(data.x, data.trials, protocolFitter(curve.protocol, model, options), bootstrap);
        result.intervals = intervals.intervals;
        result.stopped = intervals.stopped;
    }
    return result;
}

std::optional<int> betterByAic(const CurveFit& first, const CurveFit& second)
{
    if (!first.ok() || !second.ok())
        return std::nullopt;
    return second.value("aic") < first.value("aic") ? 1 : 0;
}

std::span<const char* const> areaFitKeys() { return AreaFitKeys; }

const char* areaFormName(AreaForm form) { return form == AreaForm::Slit ? "slit" : "disc"; }

std::optional<AreaForm> areaFormNamed(std::string_view name)
{
    if (name == "disc")
        return AreaForm::Disc;
    if (name == "slit")
        return AreaForm::Slit;
    return std::nullopt;
}

std::optional<FitBaseline> fitBaselineNamed(std::string_view name)
{
    if (name == "spontaneous")
        return FitBaseline::Spontaneous;
    if (name == "free")
        return FitBaseline::Free;
    return std::nullopt;
}

}  // namespace tessaly

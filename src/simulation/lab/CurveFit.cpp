#include "CurveFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tessaly {

namespace {

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The curve's q from the free part of q and the held baseline.
std::vector<double> withBaseline(std::span<const double> free, double baseline)
{
    std::vector<double> q{baseline};
    q.insert(q.end(), free.begin(), free.end());
    return q;
}

// The upper tail of the chi-squared distribution with nu degrees of freedom as a standard
// normal deviate, by Wilson & Hilferty's cube-root transformation (1931, PNAS 17:684).
double chiSquaredDeviate(double chiSquared, double nu)
{
    const double a = 2.0 / (9.0 * nu);
    return (std::cbrt(chiSquared / nu) - (1.0 - a)) / std::sqrt(a);
}

// A fit whose residuals exceed the trials' standard errors this far (p < 0.001) does not
// describe the curve within its noise.
constexpr double ResidualDeviateLimit = 3.09;

// Whether the centre's gain was driven to its bound at zero: the data want a centre of the
// other sign, and the centre's term no longer reaches the curve.
bool centreVanished(const CurveFitModel& model, std::span<const double> x, std::span<const double> y,
                    const std::vector<double>& natural)
{
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    std::vector<double> noCentre = natural;
    noCentre[static_cast<size_t>(model.centreGainIndex)] = 0.0;
    double centreShare = 0.0;
    for (double at : x)
        centreShare = std::max(centreShare, std::abs(model.naturalModel(natural, at) - model.naturalModel(noCentre, at)));
    return centreShare < 1e-6 * (*high - *low);
}

std::string wrongCentreReason(const FitOptions& options, const char* why)
{
    return std::string("A centre of ") + (options.centreSign > 0 ? "ON" : "OFF")
         + " polarity (as this cell's is) does not describe this curve: " + why;
}

std::string vanishedCentreReason(const FitOptions& options)
{
    return wrongCentreReason(options, "its gain ended at zero.");
}

// Why a fit that ran is still not a fit, or nothing. The reasons hold no comma, so that they
// stay one field in the exported CSV.
std::string judgement(const CurveFit& fit, const CurveFitModel& model, std::span<const double> x,
                      std::span<const double> y, const std::vector<double>& natural, const FitOptions& options)
{
    if (centreVanished(model, x, y, natural))
        return vanishedCentreReason(options);
    if (!options.standardErrors.empty()) {
        double chiSquared = 0.0;
        size_t counted = 0;
        for (size_t i = 0; i < fit.residuals.size() && i < options.standardErrors.size(); ++i)
            if (options.standardErrors[i] > 0.0) {
                chiSquared += std::pow(fit.residuals[i] / options.standardErrors[i], 2);
                ++counted;
            }
        const double nu = static_cast<double>(counted) - static_cast<double>(fit.estimates.size());
        if (nu >= 1.0 && chiSquaredDeviate(chiSquared, nu) > ResidualDeviateLimit)
            return "The residuals are larger than the trials' standard errors allow (chi-squared "
                 + fixed(chiSquared, 1) + " on " + fixed(nu, 0)
                 + " degrees of freedom; p < 0.001): the model does not describe the curve within its noise.";
        return {};
    }
    const double rSquared = fit.value("r_squared");
    if (rSquared < MinimumNoiselessRSquared)
        return "The model describes too little of the curve: R^2 is " + fixed(rSquared, 3) + " (below "
             + fixed(MinimumNoiselessRSquared, 1) + ").";
    return {};
}

}  // namespace

double CurveFit::value(std::string_view key) const
{
    for (const FittedValue& v : values)
        if (v.key == key)
            return v.value;
    return std::numeric_limits<double>::quiet_NaN();
}

bool CurveFit::determined(std::string_view key) const
{
    for (const ParameterEstimate& e : estimates)
        if (e.key == key)
            return e.identifiable;
    return true;
}

std::vector<std::string> CurveFit::notIdentifiable() const
{
    std::vector<std::string> keys;
    for (const ParameterEstimate& e : estimates)
        if (!e.identifiable)
            keys.push_back(e.key);
    return keys;
}

CurveFit fitCurve(const CurveFitModel& model, std::span<const double> x, std::span<const double> y,
                  std::span<const double> startFrom, const FitOptions& options)
{
    CurveFit result;
    const bool held = options.baseline.has_value();
    const int fitted = model.parameterCount - (held ? 1 : 0);
    const auto count = static_cast<int>(std::min(x.size(), y.size()));
    if (count < fitted + 1) {
        result.error = "Too few points to fit: " + std::to_string(count) + ", and this model needs at least "
                     + std::to_string(fitted + 1) + ".";
        return result;
    }
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(x.begin(), x.end(), finite) || !std::all_of(y.begin(), y.end(), finite)) {
        result.error = "The curve holds a value that is not a number, so it cannot be fitted.";
        return result;
    }
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    if (*high - *low <= 1e-9 * std::max(1.0, std::max(std::abs(*low), std::abs(*high)))) {
        result.error = "The curve is flat: it has no shape for the model to fit.";
        return result;
    }
    std::vector<std::vector<double>> starts = model.starts(x, y);
    if (!startFrom.empty()) {
        // A resample of a curve already fitted: the earlier optimum and the data's best few
        // starts, in case this curve's optimum lies elsewhere.
        starts.resize(std::min<size_t>(starts.size(), 3));
        starts.emplace_back(startFrom.begin(), startFrom.end());
    }
    const double baseline = held ? *options.baseline : 0.0;
    // With the baseline held the solver sees q without its first entry.
    CurveModel solved = model.model;
    if (held) {
        solved = [&model, baseline](std::span<const double> free, double at) {
            return model.model(withBaseline(free, baseline), at);
        };
        for (std::vector<double>& start : starts)
            start.erase(start.begin());
    }
    const std::optional<LeastSquaresFit> fit = fitLeastSquares(solved, x, y, starts);
    if (!fit) {
        result.error = "The fit did not converge from any start.";
        return result;
    }
    const std::vector<double> q = held ? withBaseline(fit->parameters, baseline) : fit->parameters;
    result.parameters = q;
    result.baselineHeld = held;
    result.centreSign = options.centreSign < 0.0 ? -1.0 : 1.0;
    result.values = model.report(q, x);
    result.values.push_back({"r_squared", coefficientOfDetermination(y, fit->sumOfSquares)});
    result.values.push_back({"rmse", rootMeanSquareError(y, fit->sumOfSquares)});
    result.values.push_back({"aic", akaikeInformationCriterion(y.size(), static_cast<size_t>(fitted), fit->sumOfSquares)});
    const auto notFinite = [](const FittedValue& v) { return !std::isfinite(v.value); };
    const std::vector<double> naturalAtOptimum = model.natural(q);
    if (std::any_of(result.values.begin(), result.values.end(), notFinite)
        && std::all_of(naturalAtOptimum.begin(), naturalAtOptimum.end(), [](double v) { return std::isfinite(v); })) {
        // The model's parameters hold, but the values measured from the centre's optimum do
        // not: the fitted curve has no departure on the centre's side. Those values go.
        result.error = centreVanished(model, x, y, naturalAtOptimum)
                         ? vanishedCentreReason(options)
                         : wrongCentreReason(options, "the fitted curve never departs from its baseline the way "
                                                      "such a centre drives it.");
        result.values.erase(std::remove_if(result.values.begin(), result.values.end(), notFinite), result.values.end());
        return result;
    }
    if (std::any_of(result.values.begin(), result.values.end(), notFinite)) {
        result.error = "The fit ended on parameters that describe no curve.";
        result.values.clear();
        result.parameters.clear();
        return result;
    }
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
        result.residuals.push_back(y[i] - model.model(q, x[i]));

    // Standard errors and correlations of the natural parameters that were fitted.
    const std::vector<double> natural = model.natural(q);
    const size_t first = held ? 1 : 0;
    const std::vector<double> free(natural.begin() + static_cast<std::ptrdiff_t>(first), natural.end());
    const CurveModel naturalFree = [&](std::span<const double> p, double at) {
        std::vector<double> all(natural.begin(), natural.begin() + static_cast<std::ptrdiff_t>(first));
        all.insert(all.end(), p.begin(), p.end());
        return model.naturalModel(all, at);
    };
    const std::vector<std::vector<double>> covariance = leastSquaresCovariance(naturalFree, x, free, fit->sumOfSquares);
    for (size_t k = 0; k < free.size(); ++k) {
        const double se = std::sqrt(covariance[k][k]);
        const bool identifiable = std::isfinite(se) && se <= IdentifiableRelativeError * std::abs(free[k]);
        result.estimates.push_back({model.naturalKeys[first + k], free[k], se, identifiable});
    }
    for (size_t a = 0; a < free.size(); ++a)
        for (size_t b = a + 1; b < free.size(); ++b) {
            const double r = covariance[a][b] / std::sqrt(covariance[a][a] * covariance[b][b]);
            if (std::isfinite(r) && std::abs(r) >= 0.9)
                result.correlations.push_back({model.naturalKeys[first + a], model.naturalKeys[first + b], r});
        }
    result.error = judgement(result, model, x, y, natural, options);
    if (result.ok())
        result.curve = [curveModel = model.model, parameters = result.parameters](double at) {
            return curveModel(parameters, at);
        };
    return result;
}

Extremum furthestFrom(const std::function<double(double)>& curve, double baseline, double from, double to,
                      double direction)
{
    constexpr int Steps = 4000;
    const double side = direction > 0.0 ? 1.0 : direction < 0.0 ? -1.0 : 0.0;
    const auto size = [side](double departure) { return side == 0.0 ? std::abs(departure) : side * departure; };
    Extremum best{from, curve(from) - baseline};
    for (int k = 1; k <= Steps; ++k) {
        const double at = from + (to - from) * k / Steps;
        const double departure = curve(at) - baseline;
        if (size(departure) > size(best.departure))
            best = {at, departure};
    }
    return best;
}

}  // namespace tessaly

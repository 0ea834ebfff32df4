/*
 * Runs the fitting steps shared by every model. fitCurve rejects short, non-finite or flat data,
 * then fits least squares from the model's starts or from one given start. It appends R^2 and RMSE
 * after the model's own reported values. A result holding any non-finite value is emptied and
 * given a reason, and only a successful fit gets a curve, which captures its own copies of the
 * model and the parameters. furthestFrom scans such a curve on a fixed grid.
 */
#include "CurveFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaly {

double CurveFit::value(std::string_view key) const
{
    for (const FittedValue& v : values)
        if (v.key == key)
            return v.value;
    return std::numeric_limits<double>::quiet_NaN();
}

CurveFit fitCurve(const CurveFitModel& model, std::span<const double> x, std::span<const double> y,
                  std::span<const double> startFrom)
{
    CurveFit result;
    const auto count = static_cast<int>(std::min(x.size(), y.size()));
    // The count is the shorter of x and y. A model with five parameters therefore needs at least
    // six points.
    if (count < model.parameterCount + 1) {
        result.error = "Too few points to fit: " + std::to_string(count) + ", and this model needs at least "
                     + std::to_string(model.parameterCount + 1) + ".";
        return result;
    }
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(x.begin(), x.end(), finite) || !std::all_of(y.begin(), y.end(), finite)) {
        result.error = "The curve holds a value that is not a number, so it cannot be fitted.";
        return result;
    }
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    // Flatness is judged relative to the values' size. A curve near 1000 must span more than 1e-6,
    // and where every magnitude is below 1 the curve must span more than 1e-9.
    if (*high - *low <= 1e-9 * std::max(1.0, std::max(std::abs(*low), std::abs(*high)))) {
        result.error = "The curve is flat: it has no shape for the model to fit.";
        return result;
    }
    // A non-empty startFrom replaces the model's own starts with that single point.
    const std::vector<std::vector<double>> starts =
        startFrom.empty() ? model.starts(x, y)
                          : std::vector<std::vector<double>>{{startFrom.begin(), startFrom.end()}};
    const std::optional<LeastSquaresFit> fit = fitLeastSquares(model.model, x, y, starts);
    if (!fit) {
        result.error = "The fit did not converge from any start.";
        return result;
    }
    result.parameters = fit->parameters;
    result.values = model.report(result.parameters, x);
    result.values.push_back({"r_squared", coefficientOfDetermination(y, fit->sumOfSquares)});
    result.values.push_back({"rmse", rootMeanSquareError(y, fit->sumOfSquares)});
    // When any reported value is non-finite, the parameters and values are cleared and curve stays
    // empty, so nothing can be drawn.
    if (!std::all_of(result.values.begin(), result.values.end(),
                     [](const FittedValue& v) { return std::isfinite(v.value); })) {
        result.error = "The fit ended on parameters that describe no curve.";
        result.values.clear();
        result.parameters.clear();
        return result;
    }
    result.curve = [curveModel = model.model, parameters = result.parameters](double at) {
        return curveModel(parameters, at);
    };
    return result;
}

Extremum furthestFrom(const std::function<double(double)>& curve, double baseline, double from, double to)
{
    constexpr int Steps = 4000;
    Extremum best{from, curve(from) - baseline};
    // The 4000 steps sample 4001 points, both ends included. The strict comparison keeps the first
    // of equal departures, so `from` wins any tie.
    for (int k = 1; k <= Steps; ++k) {
        const double at = from + (to - from) * k / Steps;
        const double departure = curve(at) - baseline;
        if (std::abs(departure) > std::abs(best.departure))
            best = {at, departure};
    }
    return best;
}

}  // namespace tessaly

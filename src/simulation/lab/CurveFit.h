#pragma once

#include "LeastSquares.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// One number a fit reports, under the key the batch tool prints it with.
struct FittedValue {
    std::string key;
    double value = 0.0;
};

// A fitted model curve, or why there is none. A fit that fails carries its reason in words and
// no curve, so that nothing wrong can be drawn.
struct CurveFit {
    std::string error;                // empty when the fit holds
    std::vector<double> parameters;   // the model's own parameters
    std::vector<FittedValue> values;  // what it reports, goodness of fit last (r_squared, rmse)
    std::function<double(double)> curve;

    bool ok() const { return error.empty(); }
    // The reported value of this key; NaN when there is none.
    double value(std::string_view key) const;
};

// What one model brings to the common fitting steps.
struct CurveFitModel {
    int parameterCount = 0;
    CurveModel model;
    // Several starting points from the data, so that a fit does not settle in a poor minimum.
    std::function<std::vector<std::vector<double>>(std::span<const double> x, std::span<const double> y)> starts;
    // The reported values from the fitted parameters (over the data's x range); goodness of fit
    // is added after them.
    std::function<std::vector<FittedValue>(std::span<const double> parameters, std::span<const double> x)> report;
};

// Checks the data (enough points for the parameters, a curve that is not flat, finite
// numbers), fits from every start and reports the best fit with R^2 and RMSE. With startFrom
// (the parameters of an earlier fit to a similar curve) that is the only start.
CurveFit fitCurve(const CurveFitModel& model, std::span<const double> x, std::span<const double> y,
                  std::span<const double> startFrom = {});

// Where on a fine grid over [from, to] the curve lies furthest from `baseline`, and how far
// (signed). Used for optimal radii and peak frequencies.
struct Extremum {
    double at = 0.0;
    double departure = 0.0;
};
Extremum furthestFrom(const std::function<double(double)>& curve, double baseline, double from, double to);

}  // namespace tessaly

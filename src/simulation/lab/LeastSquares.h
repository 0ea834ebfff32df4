#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tessaly {

// A model curve y = f(parameters, x), evaluated point by point.
using CurveModel = std::function<double(std::span<const double> parameters, double x)>;

struct LeastSquaresFit {
    std::vector<double> parameters;
    double sumOfSquares = 0.0;  // of the residuals y - f(parameters, x)
};

// Nonlinear least squares (GSL's trust-region Levenberg-Marquardt, Jacobian by finite
// differences) from each start in turn; the start that ends lowest wins. Nothing when no start
// ends on finite parameters.
std::optional<LeastSquaresFit> fitLeastSquares(const CurveModel& model, std::span<const double> x,
                                               std::span<const double> y,
                                               const std::vector<std::vector<double>>& starts);

// Linear least squares: the coefficients c minimising sum_i (y_i - sum_k c_k columns[k][i])^2.
// Nothing when the columns are not independent.
std::optional<std::vector<double>> fitLinear(const std::vector<std::vector<double>>& columns,
                                             std::span<const double> y, double* sumOfSquares);

// Goodness of a fit: 1 - SSE / SST (SST about the mean of y) and sqrt(SSE / n).
double coefficientOfDetermination(std::span<const double> y, double sumOfSquares);
double rootMeanSquareError(std::span<const double> y, double sumOfSquares);

}  // namespace tessaly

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

// Nonlinear least squares (Eigen's port of MINPACK's Levenberg-Marquardt, lmdif: Jacobian by
// forward differences) from each start in turn; the start that ends lowest wins. Header-only,
// so that the same solver builds for the desktop and the browser. Nothing when no start ends
// on finite parameters.
std::optional<LeastSquaresFit> fitLeastSquares(const CurveModel& model, std::span<const double> x,
                                               std::span<const double> y,
                                               const std::vector<std::vector<double>>& starts);

// Linear least squares: the coefficients c minimising sum_i (y_i - sum_k c_k columns[k][i])^2.
// Nothing when the columns are not independent.
std::optional<std::vector<double>> fitLinear(const std::vector<std::vector<double>>& columns,
                                             std::span<const double> y, double* sumOfSquares);

// The covariance of least-squares estimates, s^2 (J^T J)^-1 with s^2 = SSE / (n - p), J the
// model's Jacobian at the optimum by central differences (step relative to each parameter).
// Rows of infinities for a parameter the curve does not constrain (one that moves along a
// direction in which J^T J is singular); the others from its pseudo-inverse.
std::vector<std::vector<double>> leastSquaresCovariance(const CurveModel& model, std::span<const double> x,
                                                        std::span<const double> parameters,
                                                        double sumOfSquares);

// Goodness of a fit: 1 - SSE / SST (SST about the mean of y) and sqrt(SSE / n).
double coefficientOfDetermination(std::span<const double> y, double sumOfSquares);
double rootMeanSquareError(std::span<const double> y, double sumOfSquares);
// Akaike's information criterion for least squares with Gaussian errors of unknown variance,
// n ln(SSE / n) + 2 k (Burnham & Anderson 2002, eq. 2.13); k counts the fitted parameters.
double akaikeInformationCriterion(size_t points, size_t parameters, double sumOfSquares);

// The standard normal distribution: its cumulative probability and its quantile.
double standardNormalProbability(double z);
double standardNormalQuantile(double p);

}  // namespace tessaly

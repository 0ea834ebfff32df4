#include "LeastSquares.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace tessaly {

namespace {

// The residual functor in the shape Eigen's NumericalDiff and LevenbergMarquardt expect.
struct Residuals {
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

    const CurveModel* model;
    std::span<const double> x, y;
    int parameterCount;

    int inputs() const { return parameterCount; }
    int values() const { return static_cast<int>(x.size()); }
    int operator()(const Eigen::VectorXd& parameters, Eigen::VectorXd& f) const
    {
        const std::span<const double> p(parameters.data(), static_cast<size_t>(parameters.size()));
        for (size_t i = 0; i < x.size(); ++i) {
            const double r = (*model)(p, x[i]) - y[i];
            // A non-finite residual stops the search from this start (lmdif stops on a
            // negative return); such a start is discarded below.
            if (!std::isfinite(r))
                return -1;
            f[static_cast<Eigen::Index>(i)] = r;
        }
        return 0;
    }
};

}  // namespace

std::optional<LeastSquaresFit> fitLeastSquares(const CurveModel& model, std::span<const double> x,
                                               std::span<const double> y,
                                               const std::vector<std::vector<double>>& starts)
{
    if (starts.empty() || x.size() != y.size() || x.size() < starts.front().size())
        return std::nullopt;
    const auto count = static_cast<int>(starts.front().size());
    Residuals residuals{&model, x, y, count};
    Eigen::NumericalDiff<Residuals> differences(residuals);
    std::optional<LeastSquaresFit> best;
    for (const std::vector<double>& values : starts) {
        Eigen::VectorXd position = Eigen::Map<const Eigen::VectorXd>(values.data(), count);
        Eigen::LevenbergMarquardt<Eigen::NumericalDiff<Residuals>> solver(differences);
        solver.parameters.maxfev = 1000 * (count + 1);
        solver.parameters.ftol = 1e-14;
        solver.parameters.xtol = 1e-14;
        const Eigen::LevenbergMarquardtSpace::Status status = solver.minimize(position);
        if (status == Eigen::LevenbergMarquardtSpace::ImproperInputParameters
            || status == Eigen::LevenbergMarquardtSpace::UserAsked)
            continue;
        Eigen::VectorXd f(residuals.values());
        if (residuals(position, f) != 0)
            continue;
        const double sse = f.squaredNorm();
        std::vector<double> fitted(position.data(), position.data() + count);
        const bool finite = std::isfinite(sse)
                         && std::all_of(fitted.begin(), fitted.end(), [](double v) { return std::isfinite(v); });
        if (finite && (!best || sse < best->sumOfSquares))
            best = LeastSquaresFit{std::move(fitted), sse};
    }
    return best;
}

std::optional<std::vector<double>> fitLinear(const std::vector<std::vector<double>>& columns,
                                             std::span<const double> y, double* sumOfSquares)
{
    const auto n = static_cast<Eigen::Index>(y.size());
    const auto p = static_cast<Eigen::Index>(columns.size());
    if (n < p || p == 0)
        return std::nullopt;
    Eigen::MatrixXd design(n, p);
    for (Eigen::Index k = 0; k < p; ++k)
        for (Eigen::Index i = 0; i < n; ++i)
            design(i, k) = columns[static_cast<size_t>(k)][static_cast<size_t>(i)];
    const Eigen::VectorXd observed = Eigen::Map<const Eigen::VectorXd>(y.data(), n);
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(design);
    qr.setThreshold(1e-12);
    if (qr.rank() < p)
        return std::nullopt;
    const Eigen::VectorXd coefficients = qr.solve(observed);
    const double sse = (design * coefficients - observed).squaredNorm();
    if (!std::isfinite(sse))
        return std::nullopt;
    if (sumOfSquares)
        *sumOfSquares = sse;
    return std::vector<double>(coefficients.data(), coefficients.data() + p);
}

std::vector<std::vector<double>> leastSquaresCovariance(const CurveModel& model, std::span<const double> x,
                                                        std::span<const double> parameters,
                                                        double sumOfSquares)
{
    const auto n = static_cast<Eigen::Index>(x.size());
    const auto p = static_cast<Eigen::Index>(parameters.size());
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> covariance(parameters.size(), std::vector<double>(parameters.size(), infinity));
    if (n <= p)
        return covariance;
    Eigen::MatrixXd jacobian(n, p);
    std::vector<double> shifted(parameters.begin(), parameters.end());
    for (Eigen::Index k = 0; k < p; ++k) {
        const auto kk = static_cast<size_t>(k);
        const double h = 1e-6 * std::max(std::abs(parameters[kk]), 1e-3);
        for (Eigen::Index i = 0; i < n; ++i) {
            const auto ii = static_cast<size_t>(i);
            shifted[kk] = parameters[kk] + h;
            const double up = model(shifted, x[ii]);
            shifted[kk] = parameters[kk] - h;
            const double down = model(shifted, x[ii]);
            jacobian(i, k) = (up - down) / (2.0 * h);
        }
        shifted[kk] = parameters[kk];
    }
    // Scaled to unit columns first, so that the rank test does not mistake a parameter of a
    // large unit (a gain of thousands) for a redundant one.
    Eigen::VectorXd scale(p);
    for (Eigen::Index k = 0; k < p; ++k) {
        scale[k] = jacobian.col(k).norm();
        if (!(scale[k] > 0.0) || !std::isfinite(scale[k]))
            return covariance;
        jacobian.col(k) /= scale[k];
    }
    Eigen::JacobiSVD<Eigen::MatrixXd> svd(jacobian, Eigen::ComputeThinV);
    const Eigen::VectorXd singular = svd.singularValues();
    const Eigen::MatrixXd& v = svd.matrixV();
    // Directions of parameter space along which the curve does not change (singular values at
    // the level of rounding) leave every parameter that moves along them unconstrained; the
    // others keep the covariance of the pseudo-inverse.
    Eigen::Index rank = 0;
    while (rank < p && singular[rank] > 1e-9 * singular[0])
        ++rank;
    Eigen::VectorXd inverseSquares = Eigen::VectorXd::Zero(p);
    for (Eigen::Index k = 0; k < rank; ++k)
        inverseSquares[k] = 1.0 / (singular[k] * singular[k]);
    const Eigen::MatrixXd unscaled = v * inverseSquares.asDiagonal() * v.transpose();
    std::vector<bool> free(parameters.size(), false);
    for (Eigen::Index k = 0; k < p; ++k)
        free[static_cast<size_t>(k)] = v.row(k).tail(p - rank).squaredNorm() > 1e-6;
    const double variance = sumOfSquares / static_cast<double>(n - p);
    for (Eigen::Index a = 0; a < p; ++a)
        for (Eigen::Index b = 0; b < p; ++b)
            if (!free[static_cast<size_t>(a)] && !free[static_cast<size_t>(b)])
                covariance[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    variance * unscaled(a, b) / (scale[a] * scale[b]);
    return covariance;
}

double coefficientOfDetermination(std::span<const double> y, double sumOfSquares)
{
    const double mean = std::accumulate(y.begin(), y.end(), 0.0) / static_cast<double>(y.size());
    double total = 0.0;
    for (double v : y)
        total += (v - mean) * (v - mean);
    return 1.0 - sumOfSquares / total;
}

double rootMeanSquareError(std::span<const double> y, double sumOfSquares)
{
    return std::sqrt(sumOfSquares / static_cast<double>(y.size()));
}

double akaikeInformationCriterion(size_t points, size_t parameters, double sumOfSquares)
{
    const auto n = static_cast<double>(points);
    // A perfect fit has no finite AIC; the smallest positive SSE stands for it.
    const double sse = std::max(sumOfSquares, std::numeric_limits<double>::min());
    return n * std::log(sse / n) + 2.0 * static_cast<double>(parameters);
}

double standardNormalProbability(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

double standardNormalQuantile(double p)
{
    if (!(p > 0.0) || !(p < 1.0))
        return p == 0.0 ? -std::numeric_limits<double>::infinity()
             : p == 1.0 ? std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::quiet_NaN();
    // Newton's method on Phi(z) = p from a logistic guess; Phi' is the normal density. The
    // iteration works in the nearer tail, where erfc keeps its relative accuracy.
    const double q = std::min(p, 1.0 - p);
    double z = -std::sqrt(-2.0 * std::log(q));  // the tail's leading behaviour
    z += (2.515517 + 0.802853 * -z + 0.010328 * z * z)
       / (1.0 + 1.432788 * -z + 0.189269 * z * z + 0.001308 * -z * z * z);  // Abramowitz & Stegun 26.2.23
    for (int k = 0; k < 50; ++k) {
        const double density = std::exp(-0.5 * z * z) / std::sqrt(2.0 * std::numbers::pi);
        const double step = (standardNormalProbability(z) - q) / density;
        z -= step;
        if (std::abs(step) < 1e-15 * std::max(1.0, std::abs(z)))
            break;
    }
    return p < 0.5 ? z : -z;
}

}  // namespace tessaly

/*
 * Wraps GSL for the lab's curve fits: a nonlinear fit tried from several starts, a linear fit by
 * truncated SVD, and two goodness figures from a sum of squared residuals. The nonlinear fit gives
 * GSL a residual callback that reaches the model and data through a Problem passed as an opaque
 * pointer. Both fits turn GSL's error handler off while they run, so failures come back as status
 * codes and end as an empty result.
 */
#include "LeastSquares.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace tessaly {

namespace {

// Borrowed by the residual callback: the model and both spans must stay alive while the workspace
// runs.
struct Problem {
    const CurveModel* model;
    std::span<const double> x, y;
};

int residuals(const gsl_vector* parameters, void* data, gsl_vector* f)
{
    const auto& problem = *static_cast<const Problem*>(data);
    const std::span<const double> p(parameters->data, parameters->size);
    for (size_t i = 0; i < problem.x.size(); ++i) {
        const double r = (*problem.model)(p, problem.x[i]) - problem.y[i];
        // A NaN or infinite residual reports GSL_EDOM, which fails the init or the driver, and the
        // caller then drops that start.
        if (!std::isfinite(r))
            return GSL_EDOM;
        gsl_vector_set(f, i, r);
    }
    return GSL_SUCCESS;
}

// GSL would abort the program on an error by default; a failed start is simply discarded.
class QuietGslErrors {
public:
    // Switching the handler off returns the previous one, which the destructor puts back, so the
    // program's handler returns on every way out of the scope.
    QuietGslErrors() : previous_(gsl_set_error_handler_off()) {}
    ~QuietGslErrors() { gsl_set_error_handler(previous_); }
    QuietGslErrors(const QuietGslErrors&) = delete;
    QuietGslErrors& operator=(const QuietGslErrors&) = delete;

private:
    gsl_error_handler_t* previous_;
};

double sumOfSquares(const gsl_vector* f)
{
    double sum = 0.0;
    for (size_t i = 0; i < f->size; ++i)
        sum += gsl_vector_get(f, i) * gsl_vector_get(f, i);
    return sum;
}

}  // namespace

std::optional<LeastSquaresFit> fitLeastSquares(const CurveModel& model, std::span<const double> x,
                                               std::span<const double> y,
                                               const std::vector<std::vector<double>>& starts)
{
    // No starts, mismatched spans or fewer points than parameters give nothing before any
    // allocation; three parameters need at least three points.
    if (starts.empty() || x.size() != y.size() || x.size() < starts.front().size())
        return std::nullopt;
    const QuietGslErrors quiet;
    Problem problem{&model, x, y};
    // The first start fixes the parameter count; every later start is read for that many values.
    const size_t count = starts.front().size();
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    // A null df makes GSL estimate the Jacobian by finite differences.
    fdf.df = nullptr;
    fdf.fvv = nullptr;
    fdf.n = x.size();
    fdf.p = count;
    fdf.params = &problem;
    const gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, decltype(&gsl_multifit_nlinear_free)> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, x.size(), count),
        gsl_multifit_nlinear_free);
    // One workspace and one start vector serve every start; each init resets the solver.
    std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> start(gsl_vector_alloc(count), gsl_vector_free);

    std::optional<LeastSquaresFit> best;
    for (const std::vector<double>& values : starts) {
        for (size_t k = 0; k < count; ++k)
            gsl_vector_set(start.get(), k, values[k]);
        if (gsl_multifit_nlinear_init(start.get(), &fdf, workspace.get()) != GSL_SUCCESS)
            continue;
        int info = 0;
        // At most 1000 iterations, with step, gradient and residual-change tolerances of 1e-14,
        // 1e-14 and 1e-15.
        const int status = gsl_multifit_nlinear_driver(1000, 1e-14, 1e-14, 1e-15, nullptr, nullptr,
                                                       &info, workspace.get());
        // Hitting the iteration limit still counts: the point reached is judged by its sum of
        // squares like a converged one.
        if (status != GSL_SUCCESS && status != GSL_EMAXITER)
            continue;
        const gsl_vector* position = gsl_multifit_nlinear_position(workspace.get());
        const double sse = sumOfSquares(gsl_multifit_nlinear_residual(workspace.get()));
        std::vector<double> fitted(position->data, position->data + count);
        const bool finite = std::isfinite(sse)
                         && std::all_of(fitted.begin(), fitted.end(), [](double v) { return std::isfinite(v); });
        // Strictly lower: on a tie the earlier start is kept.
        if (finite && (!best || sse < best->sumOfSquares))
            best = LeastSquaresFit{std::move(fitted), sse};
    }
    return best;
}

std::optional<std::vector<double>> fitLinear(const std::vector<std::vector<double>>& columns,
                                             std::span<const double> y, double* sumOfSquares)
{
    const size_t n = y.size();
    const size_t p = columns.size();
    if (n < p || p == 0)
        return std::nullopt;
    const QuietGslErrors quiet;
    // Each column must hold y.size() values; column k becomes design column k.
    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> design(gsl_matrix_alloc(n, p), gsl_matrix_free);
    std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> observed(gsl_vector_alloc(n), gsl_vector_free);
    std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> coefficients(gsl_vector_alloc(p), gsl_vector_free);
    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> covariance(gsl_matrix_alloc(p, p), gsl_matrix_free);
    std::unique_ptr<gsl_multifit_linear_workspace, decltype(&gsl_multifit_linear_free)> workspace(
        gsl_multifit_linear_alloc(n, p), gsl_multifit_linear_free);
    for (size_t i = 0; i < n; ++i) {
        gsl_vector_set(observed.get(), i, y[i]);
        for (size_t k = 0; k < p; ++k)
            gsl_matrix_set(design.get(), i, k, columns[k][i]);
    }
    size_t rank = 0;
    double chiSquared = 0.0;
    // Singular values below 1e-12 of the largest are truncated, so dependent columns lower the
    // rank and the fit is refused; chiSquared is the residual sum of squares.
    if (gsl_multifit_linear_tsvd(design.get(), observed.get(), 1e-12, coefficients.get(), covariance.get(),
                                 &chiSquared, &rank, workspace.get())
            != GSL_SUCCESS
        || rank < p || !std::isfinite(chiSquared))
        return std::nullopt;
    // The out parameter is optional and stays untouched when the fit is refused.
    if (sumOfSquares)
        *sumOfSquares = chiSquared;
    return std::vector<double>(coefficients->data, coefficients->data + p);
}

double coefficientOfDetermination(std::span<const double> y, double sumOfSquares)
{
    // An empty y divides 0 by 0 and gives NaN.
    const double mean = std::accumulate(y.begin(), y.end(), 0.0) / static_cast<double>(y.size());
    double total = 0.0;
    for (double v : y)
        total += (v - mean) * (v - mean);
    // y = {1, 2, 3} with SSE 0.5: mean 2, total 2, result 0.75. A constant y makes total 0 and the
    // result not finite.
    return 1.0 - sumOfSquares / total;
}

double rootMeanSquareError(std::span<const double> y, double sumOfSquares)
{
    // SSE 8 over 2 points gives sqrt(4) = 2; y serves only for its count.
    return std::sqrt(sumOfSquares / static_cast<double>(y.size()));
}

}  // namespace tessaly

#pragma once

#include "LeastSquares.h"

#include <functional>
#include <optional>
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

// One of the model's own parameters as the fit estimates it. A parameter whose standard error
// exceeds half its magnitude (or that ends on a bound, where the curve does not pin it) is not
// identifiable: the curve is about as well described by a wide range of its values.
struct ParameterEstimate {
    std::string key;
    double value = 0.0;
    double standardError = 0.0;  // infinite where the curve does not constrain it
    bool identifiable = true;
};
inline constexpr double IdentifiableRelativeError = 0.5;

// Two parameters whose estimates are strongly correlated (|r| >= 0.9): they trade against
// each other along the curve.
struct ParameterCorrelation {
    std::string first, second;
    double correlation = 0.0;
};

// The shape of the spot in area-summation and annulus models. The literature's forms integrate
// the field along one dimension, as if the spot were a slit (erf terms, Sceniak et al. 1999;
// Cavanaugh et al. 2002); a disc of radius r on a two-dimensional Gaussian field of size s
// collects 2 pi Int_0^r exp(-rho^2/s^2) rho d rho = pi s^2 (1 - exp(-r^2/s^2)), the form that
// fits this model's circular field.
enum class AreaForm { Disc, Slit };

// How a fit is constrained and judged, set by the front end from the model and the user.
struct FitOptions {
    AreaForm areaForm = AreaForm::Disc;
    // The centre's sign: +1 when light on the centre raises the rate (an ON centre), -1 for an
    // OFF centre. Gains are fitted with that sign (centre) and the opposing one (surround).
    double centreSign = 1.0;
    // An area-summation curve of an inverted spot, lit outside its radius: the annulus's terms.
    bool litOutside = false;
    // Held at this value (the spontaneous rate) when set; fitted when not.
    std::optional<double> baseline = std::nullopt;
    // Each point's standard error (from trials): when given, the fit is judged by its residuals
    // against them rather than by R^2.
    std::vector<double> standardErrors = {};
};

// A noiseless curve fitted with R^2 below this is a failed fit: the model does not describe it.
inline constexpr double MinimumNoiselessRSquared = 0.9;

// A fitted model curve, or why there is none. A fit that cannot run (too few points, a flat
// curve, no convergence) carries its reason and nothing else; a fit that ran but fails its
// judgement (R^2 too low, a gain driven to zero, residuals beyond the trials' errors) carries
// its reason and its numbers, but no curve, so that nothing wrong can be drawn.
struct CurveFit {
    std::string error;                // empty when the fit holds
    std::vector<double> parameters;   // the solver's own coordinates (a start for a later fit)
    std::vector<FittedValue> values;  // what it reports, goodness of fit last (r_squared, rmse, aic)
    std::vector<ParameterEstimate> estimates;      // the fitted (not held) model parameters
    std::vector<ParameterCorrelation> correlations;
    std::vector<double> residuals;    // y - fitted curve at each point
    bool baselineHeld = false;
    double centreSign = 1.0;          // the sign the centre's gain was held to
    std::function<double(double)> curve;

    bool ok() const { return error.empty(); }
    // The reported value of this key; NaN when there is none.
    double value(std::string_view key) const;
    // Whether the data determine this key's value: false for a parameter flagged not
    // identifiable, true for everything else.
    bool determined(std::string_view key) const;
    // The keys of the parameters that are not identifiable, in order.
    std::vector<std::string> notIdentifiable() const;
};

// What one model brings to the common fitting steps.
struct CurveFitModel {
    int parameterCount = 0;
    // The curve over the solver's coordinates q (unbounded; the model maps them into its
    // bounds), and the model's natural parameters from q.
    CurveModel model;
    std::function<std::vector<double>(std::span<const double> q)> natural;
    // The curve over the natural parameters, for the standard errors.
    CurveModel naturalModel;
    std::vector<std::string> naturalKeys;
    // Index of the natural parameter that is the centre's gain (checked for being driven to zero).
    int centreGainIndex = 1;
    // Several starting points from the data, so that a fit does not settle in a poor minimum.
    std::function<std::vector<std::vector<double>>(std::span<const double> x, std::span<const double> y)> starts;
    // The reported values from the fitted parameters (over the data's x range); goodness of fit
    // is added after them.
    std::function<std::vector<FittedValue>(std::span<const double> parameters, std::span<const double> x)> report;
};

// Checks the data (enough points for the parameters, a curve that is not flat, finite
// numbers), fits from every start and reports the best fit with R^2, RMSE, AIC, standard
// errors, correlations and residuals. With startFrom (the parameters of an earlier fit to a
// similar curve) that and the data's three best starts are the starts. The first of q is the baseline, held at
// options.baseline when that is set.
CurveFit fitCurve(const CurveFitModel& model, std::span<const double> x, std::span<const double> y,
                  std::span<const double> startFrom = {}, const FitOptions& options = {});

// Where on a fine grid over [from, to] the curve lies furthest from `baseline` on the side of
// `direction`'s sign (either side for 0), and how far (signed). Used for optimal radii and peak
// frequencies, on the centre's side: a curve that ends far below its baseline still has its
// optimum where the centre's response peaks.
struct Extremum {
    double at = 0.0;
    double departure = 0.0;
};
Extremum furthestFrom(const std::function<double(double)>& curve, double baseline, double from, double to,
                      double direction = 0.0);

}  // namespace tessaly

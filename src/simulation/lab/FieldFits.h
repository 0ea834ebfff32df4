#pragma once

#include "CurveFit.h"

#include <span>

namespace tessaly {

// The models of centre-surround curves, fitted by nonlinear least squares from several starts
// within bounds: gains of the sign options.centreSign gives the centre (the surround opposes
// it), sizes between a small fraction of the data's reach and a few times it, the surround at
// least as wide as the centre; the baseline held at options.baseline when set. Sizes are in
// pixels, responses in the curve's own unit (spikes per second). Each fit reports its values
// under the keys below, then r_squared, rmse and aic, with standard errors, correlations and
// residuals beside them (CurveFit); a fit that fails says why. With startFrom (CurveFit::
// parameters of an earlier fit of the same model) the fit starts there too.
//
// Area summation (response against spot radius r) and annulus (response against the inner
// radius r of an inverted spot).
//
//  Disc forms (options.areaForm Disc, the default): a spot of radius r on a field whose centre
//  and surround are two-dimensional Gaussians k exp(-rho^2 / s^2) collects
//        G(r; s) = s^2 (1 - exp(-r^2 / s^2))      (the factor pi is in the gain)
//  and an annulus, lit outside r, collects s^2 exp(-r^2 / s^2). Then
//  - Difference of Gaussians: R(r) = R0 + Ke G(r; a) - Ki G(r; b),   b >= a > 0.
//  - Ratio of Gaussians:      R(r) = R0 + kc G(r; wc) / (1 + ks G(r; ws)),   ws >= wc, ks >= 0.
//  Slit forms (Slit), the literature's, which integrate along one dimension with x = 2 r:
//  - Integrated difference of Gaussians (Sceniak, Ringach, Hawken & Shapley 1999, Nature
//    Neuroscience 2:733):
//        R(x) = R0 + Ke (a sqrt(pi) / 2) erf(x / a) - Ki (b sqrt(pi) / 2) erf(x / b).
//  - Ratio of Gaussians (Cavanaugh, Bair & Movshon 2002, J Neurophysiol 88:2530):
//        R(x) = R0 + kc Lc(x) / (1 + ks Ls(x)),  Lc(x) = (wc erf(x / wc))^2, Ls likewise.
//  For the annulus erf becomes erfc (the integrals run from x to infinity).
//  Keys: baseline (R0), centre_gain (Ke or kc), centre_size (a or wc), surround_gain (Ki or
//  ks), surround_size (b or ws), optimal_radius (the radius, within the data's range, where the
//  fitted curve lies furthest from R0), fit_suppression_index ((E_opt - E_last) / E_opt, E the
//  fitted curve minus its baseline R0 at the optimal and at the largest radius: relative to the
//  fitted baseline, so it can exceed 1 when the curve falls below R0).
enum class AreaModel { DifferenceOfGaussians, RatioOfGaussians };
CurveFit fitAreaSummation(AreaModel model, std::span<const double> radii, std::span<const double> responses,
                          bool annulus = false, std::span<const double> startFrom = {},
                          const FitOptions& options = {});
// The model curve itself at radius r, parameters in the order of the keys (R0, centre gain,
// centre size, surround gain, surround size).
double areaSummationCurve(AreaModel model, bool annulus, std::span<const double> parameters, double radius,
                          AreaForm form = AreaForm::Disc);

// Position scan (response against the spot's offset d from the centre along a line): a
// difference of Gaussians centred on the field,
//        R(d) = R0 + Ac exp(-d^2 / (2 sc^2)) - As exp(-d^2 / (2 ss^2)),   ss >= sc > 0.
// Keys: baseline, centre_gain (Ac), centre_width (sc), surround_gain (As), surround_width
// (ss), and zero_crossing, the offset where the two terms balance,
//        d0 = sqrt(2 ln(Ac / As) / (1 / sc^2 - 1 / ss^2)),
// present only when |Ac| > |As| > 0.
CurveFit fitPositionProfile(std::span<const double> offsets, std::span<const double> responses,
                            std::span<const double> startFrom = {}, const FitOptions& options = {});
double positionProfileCurve(std::span<const double> parameters, double offset);

// Spatial frequency (response against f in cycles per pixel): the difference of Gaussians in
// the frequency domain (Enroth-Cugell & Robson 1966, J Physiol 187:517),
//        R(f) = R0 + Kc exp(-(pi rc f)^2) - Ks exp(-(pi rs f)^2),   rs >= rc > 0.
// Keys: baseline, centre_gain (Kc), centre_radius (rc), surround_gain (Ks), surround_radius
// (rs), peak_frequency (cycles per pixel, within the data's range, where the fitted curve lies
// furthest from R0; 0 for a low-pass curve), band_pass_index (1 - (R(0) - R0) / (R(peak) -
// R0): 0 for a low-pass curve, 1 when uniform light gives no response at all).
CurveFit fitSpatialFrequency(std::span<const double> cyclesPerPixel, std::span<const double> responses,
                             std::span<const double> startFrom = {}, const FitOptions& options = {});
double spatialFrequencyCurve(std::span<const double> parameters, double cyclesPerPixel);

}  // namespace tessaly

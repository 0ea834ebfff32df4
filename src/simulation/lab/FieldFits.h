#pragma once

#include "CurveFit.h"

#include <span>

namespace tessaly {

// The literature's models of centre-surround curves, fitted by nonlinear least squares from
// several starts. Sizes are in pixels, responses in the curve's own unit (spikes per second).
// Each fit reports its values under the keys below, then r_squared and rmse; a fit that fails
// (too few points, a flat curve, no convergence) carries the reason instead. With startFrom
// (CurveFit::parameters of an earlier fit of the same model) the fit starts there alone, as
// the bootstrap's resamples do.
//
// Area summation (response against spot radius r) and annulus (response against the inner
// radius r of an inverted spot); x = 2 r is the stimulus diameter, as in the papers.
//
//  - Integrated difference of Gaussians (Sceniak, Ringach, Hawken & Shapley 1999, Nature
//    Neuroscience 2:733):
//        R(x) = R0 + Ke * Int_{-x/2}^{x/2} exp(-(2y/a)^2) dy - Ki * Int_{-x/2}^{x/2} exp(-(2y/b)^2) dy
//             = R0 + Ke (a sqrt(pi) / 2) erf(x / a) - Ki (b sqrt(pi) / 2) erf(x / b),   b > a > 0.
//  - Ratio of Gaussians (Cavanaugh, Bair & Movshon 2002, J Neurophysiol 88:2530):
//        R(x) = R0 + kc Lc(x) / (1 + ks Ls(x)),  Lc(x) = ((2 / sqrt(pi)) Int_0^x exp(-(y/wc)^2) dy)^2
//             = (wc erf(x / wc))^2, Ls likewise with ws;   ws > wc > 0, ks > 0.
//  For the annulus the lit area is everything outside the disc, so erf becomes erfc (the
//  integrals run from x to infinity). Fitted to an annulus curve the ratio model pins down the
//  baseline and the centre size only: while the centre is lit the surround is lit almost whole,
//  so the surround's gain and size trade against the centre gain.
//  Keys: baseline (R0), centre_gain (Ke or kc), centre_size (a or wc), surround_gain (Ki or
//  ks), surround_size (b or ws), optimal_radius (the radius, within the data's range, where the
//  fitted curve lies furthest from R0), suppression_index ((E_opt - E_last) / E_opt, E the
//  fitted curve minus R0 at the optimal and at the largest radius).
enum class AreaModel { DifferenceOfGaussians, RatioOfGaussians };
CurveFit fitAreaSummation(AreaModel model, std::span<const double> radii, std::span<const double> responses,
                          bool annulus = false, std::span<const double> startFrom = {});
// The model curve itself at radius r, parameters in the order of the keys (R0, centre gain,
// centre size, surround gain, surround size).
double areaSummationCurve(AreaModel model, bool annulus, std::span<const double> parameters, double radius);

// Position scan (response against the spot's offset d from the centre along a line): a
// difference of Gaussians centred on the field,
//        R(d) = R0 + Ac exp(-d^2 / (2 sc^2)) - As exp(-d^2 / (2 ss^2)),   ss > sc > 0.
// Keys: baseline, centre_gain (Ac), centre_width (sc), surround_gain (As), surround_width
// (ss), and zero_crossing, the offset where the two terms balance,
//        d0 = sqrt(2 ln(Ac / As) / (1 / sc^2 - 1 / ss^2)),
// present only when Ac and As have the same sign and |Ac| > |As|.
CurveFit fitPositionProfile(std::span<const double> offsets, std::span<const double> responses,
                            std::span<const double> startFrom = {});
double positionProfileCurve(std::span<const double> parameters, double offset);

// Spatial frequency (response against f in cycles per pixel): the difference of Gaussians in
// the frequency domain (Enroth-Cugell & Robson 1966, J Physiol 187:517),
//        R(f) = R0 + Kc exp(-(pi rc f)^2) - Ks exp(-(pi rs f)^2),   rs > rc > 0.
// Keys: baseline, centre_gain (Kc), centre_radius (rc), surround_gain (Ks), surround_radius
// (rs), peak_frequency (cycles per pixel, within the data's range, where the fitted curve lies
// furthest from R0; 0 for a low-pass curve), band_pass_index (1 - (R(0) - R0) / (R(peak) -
// R0): 0 for a low-pass curve, 1 when uniform light gives no response at all).
CurveFit fitSpatialFrequency(std::span<const double> cyclesPerPixel, std::span<const double> responses,
                             std::span<const double> startFrom = {});
double spatialFrequencyCurve(std::span<const double> parameters, double cyclesPerPixel);

}  // namespace tessaly

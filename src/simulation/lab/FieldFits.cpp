#include "FieldFits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tessaly {

namespace {

struct Natural {
    double baseline, centreGain, centreSize, surroundGain, surroundSize;
};

Natural fromKeys(std::span<const double> parameters)
{
    return {parameters[0], parameters[1], parameters[2], parameters[3], parameters[4]};
}

double logistic(double q) { return 1.0 / (1.0 + std::exp(-q)); }

double logit(double u)
{
    u = std::clamp(u, 1e-9, 1.0 - 1e-9);
    return std::log(u / (1.0 - u));
}

// The bounds, as a map from the solver's unbounded q = (R0, q1 .. q4) to the natural
// parameters: centre gain = sign q1^2 (never of the wrong sign, zero allowed), centre size =
// low + (high - low) logistic(q2), surround gain = sign q3^2 (a difference: the surround
// opposes the centre) or q3^2 (a ratio: a divisive gain), surround size = centre size +
// (high - centre size) logistic(q4), so low < centre <= surround < high.
struct Mapping {
    double sign = 1.0;
    bool ratio = false;
    double low = 0.0, high = 1.0;

    Natural natural(std::span<const double> q) const
    {
        const double centre = low + (high - low) * logistic(q[2]);
        return {q[0], sign * q[1] * q[1], centre, (ratio ? 1.0 : sign) * q[3] * q[3],
                centre + (high - centre) * logistic(q[4])};
    }
    std::vector<double> internal(const Natural& p) const
    {
        const double centre = std::clamp(p.centreSize, low, high);
        const double surround = std::clamp(p.surroundSize, centre, high);
        return {p.baseline, std::sqrt(std::abs(p.centreGain)), logit((centre - low) / (high - low)),
                std::sqrt(std::abs(p.surroundGain)), logit((surround - centre) / (high - centre))};
    }
};

// One Gaussian term: what a stimulus at x collects from a Gaussian of this size, unit gain;
// complement for the annulus, lit outside x.
using Shape = double (*)(double x, double size, bool complement);

double slitGaussian(double radius, double size, bool complement)
{
    const double x = 2.0 * radius;
    const double e = complement ? std::erfc(x / size) : std::erf(x / size);
    return size * std::sqrt(std::numbers::pi) / 2.0 * e;
}

double slitSquared(double radius, double size, bool complement)
{
    const double x = 2.0 * radius;
    const double e = size * (complement ? std::erfc(x / size) : std::erf(x / size));
    return e * e;
}

double discGaussian(double radius, double size, bool complement)
{
    const double u = radius * radius / (size * size);
    return size * size * (complement ? std::exp(-u) : -std::expm1(-u));
}

double spatialGaussian(double offset, double width, bool) { return std::exp(-offset * offset / (2.0 * width * width)); }

double frequencyGaussian(double f, double radius, bool)
{
    const double a = std::numbers::pi * radius * f;
    return std::exp(-a * a);
}

struct Terms {
    Shape shape;
    bool complement = false;
    bool ratio = false;

    double operator()(const Natural& p, double x) const
    {
        if (ratio)
            return p.baseline + p.centreGain * shape(x, p.centreSize, complement)
                                    / (1.0 + p.surroundGain * shape(x, p.surroundSize, complement));
        return p.baseline + p.centreGain * shape(x, p.centreSize, complement)
             - p.surroundGain * shape(x, p.surroundSize, complement);
    }
};

// Down to nearly equal sizes: the slit forms' best fits of this model's curves lie there.
constexpr double SurroundFactors[] = {1.02, 1.1, 1.3, 1.5, 2.0, 3.0, 5.0, 8.0};
constexpr double RatioSurroundGains[] = {0.1, 1.0, 10.0};  // ks times the surround's full collection
constexpr size_t StartsKept = 10;

// Starts from a grid of sizes: with the sizes (and for the ratio ks) fixed the model is linear
// in R0 and the gains, so each grid point gets its best gains at once; the best few points
// become the nonlinear fit's starts. With the baseline held it is subtracted first.
std::vector<std::vector<double>> gridStarts(std::span<const double> x, std::span<const double> y,
                                            const std::vector<double>& centreSizes, const Terms& terms,
                                            const Mapping& map, std::optional<double> baseline)
{
    std::vector<std::pair<double, std::vector<double>>> candidates;
    std::vector<double> target(y.begin(), y.end());
    if (baseline)
        for (double& v : target)
            v -= *baseline;
    // The gains' best values of the right sign (non-negative least squares over the few gain
    // columns, by trying each subset of them held at zero); a gain held at zero starts a
    // little above it, since q = 0 is a stationary point of gain = q^2.
    const auto solve = [&](const std::vector<std::vector<double>>& columns, double* sse) {
        std::optional<std::vector<double>> best;
        double bestSse = 0.0;
        const size_t gains = columns.size();
        for (unsigned kept = 0; kept < (1u << gains); ++kept) {
            std::vector<std::vector<double>> used;
            if (!baseline)
                used.push_back(std::vector<double>(x.size(), 1.0));
            for (size_t k = 0; k < gains; ++k)
                if (kept & (1u << k))
                    used.push_back(columns[k]);
            double trial = 0.0;
            std::optional<std::vector<double>> g;
            if (used.empty()) {
                g = std::vector<double>{};
                for (double v : target)
                    trial += v * v;
            } else {
                g = fitLinear(used, target, &trial);
            }
            if (!g)
                continue;
            std::vector<double> all{baseline ? *baseline : (*g)[0]};
            size_t next = baseline ? 0 : 1;
            bool signs = true;
            for (size_t k = 0; k < gains; ++k) {
                const double gain = (kept & (1u << k)) ? (*g)[next++] : 0.0;
                signs = signs && gain * map.sign >= 0.0;
                all.push_back(gain);
            }
            if (signs && (!best || trial < bestSse)) {
                best = all;
                bestSse = trial;
            }
        }
        if (best) {
            *sse = bestSse;
            const auto [low, high] = std::minmax_element(target.begin(), target.end());
            for (size_t k = 1; k < best->size(); ++k)
                if ((*best)[k] == 0.0)
                    (*best)[k] = map.sign * 1e-6 * (*high - *low);
        }
        return best;
    };
    for (double centre : centreSizes)
        for (double factor : SurroundFactors) {
            const double surround = std::min(centre * factor, map.low + 0.999 * (map.high - map.low));
            if (surround < centre)
                continue;
            if (!terms.ratio) {
                std::vector<double> c(x.size()), s(x.size());
                for (size_t i = 0; i < x.size(); ++i) {
                    c[i] = terms.shape(x[i], centre, terms.complement);
                    s[i] = -terms.shape(x[i], surround, terms.complement);
                }
                double sse = 0.0;
                if (const auto g = solve({c, s}, &sse))
                    candidates.push_back({sse, map.internal({(*g)[0], (*g)[1], centre, (*g)[2], surround})});
                continue;
            }
            double full = 0.0;
            for (double at : x)
                full = std::max(full, terms.shape(at, surround, terms.complement));
            for (double gain : RatioSurroundGains) {
                const double ks = gain / std::max(full, 1e-300);
                std::vector<double> c(x.size());
                for (size_t i = 0; i < x.size(); ++i)
                    c[i] = terms.shape(x[i], centre, terms.complement)
                         / (1.0 + ks * terms.shape(x[i], surround, terms.complement));
                double sse = 0.0;
                if (const auto g = solve({c}, &sse))
                    candidates.push_back({sse, map.internal({(*g)[0], (*g)[1], centre, ks, surround})});
            }
        }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<double>> starts;
    for (size_t k = 0; k < candidates.size() && k < StartsKept; ++k)
        starts.push_back(candidates[k].second);
    return starts;
}

double largestMagnitude(std::span<const double> x)
{
    double largest = 0.0;
    for (double v : x)
        largest = std::max(largest, std::abs(v));
    return largest;
}

std::vector<double> sizesAround(double scale)
{
    std::vector<double> sizes;
    for (double m = 1.0 / 32.0; m <= 2.0; m *= 2.0)
        sizes.push_back(scale * m);
    return sizes;
}

// A five-parameter model of these terms within these bounds; the caller adds what it reports.
// Sizes reach from scale / 256 to `reach` times the scale: a Gaussian much wider than the
// data's reach is flat over it and no longer a size the data can tell.
CurveFitModel boundedModel(const Terms& terms, double scale, double reach, const FitOptions& options,
                           const std::string& sizeName)
{
    const Mapping map{options.centreSign < 0.0 ? -1.0 : 1.0, terms.ratio, scale / 256.0, reach * scale};
    CurveFitModel spec;
    spec.parameterCount = 5;
    spec.model = [terms, map](std::span<const double> q, double x) { return terms(map.natural(q), x); };
    spec.natural = [map](std::span<const double> q) {
        const Natural p = map.natural(q);
        return std::vector<double>{p.baseline, p.centreGain, p.centreSize, p.surroundGain, p.surroundSize};
    };
    spec.naturalModel = [terms](std::span<const double> p, double x) { return terms(fromKeys(p), x); };
    spec.naturalKeys = {"baseline", "centre_gain", "centre_" + sizeName, "surround_gain", "surround_" + sizeName};
    spec.starts = [terms, map, scale, baseline = options.baseline](std::span<const double> x, std::span<const double> y) {
        return gridStarts(x, y, sizesAround(scale), terms, map, baseline);
    };
    return spec;
}

std::vector<FittedValue> parameterValues(const CurveFitModel& spec, std::span<const double> q)
{
    const std::vector<double> p = spec.natural(q);
    std::vector<FittedValue> values;
    for (size_t k = 0; k < p.size(); ++k)
        values.push_back({spec.naturalKeys[k], p[k]});
    return values;
}

Terms areaTerms(AreaModel model, AreaForm form, bool annulus)
{
    const bool ratioModel = model == AreaModel::RatioOfGaussians;
    const Shape shape = form == AreaForm::Disc ? discGaussian : ratioModel ? slitSquared : slitGaussian;
    return {shape, annulus, ratioModel};
}

}  // namespace

double areaSummationCurve(AreaModel model, bool annulus, std::span<const double> parameters, double radius,
                          AreaForm form)
{
    return areaTerms(model, form, annulus)(fromKeys(parameters), radius);
}

CurveFit fitAreaSummation(AreaModel model, std::span<const double> radii, std::span<const double> responses,
                          bool annulus, std::span<const double> startFrom, const FitOptions& options)
{
    // The slit forms' sizes are diameters (x = 2 r), the disc forms' radii.
    const double scale = (options.areaForm == AreaForm::Slit ? 2.0 : 1.0) * largestMagnitude(radii);
    CurveFitModel spec =
        boundedModel(areaTerms(model, options.areaForm, annulus || options.litOutside), scale, 4.0, options, "size");
    const bool litOutside = annulus || options.litOutside;
    spec.report = [spec, litOutside](std::span<const double> q, std::span<const double> x) {
        std::vector<FittedValue> values = parameterValues(spec, q);
        const double baseline = q[0];
        const auto [low, high] = std::minmax_element(x.begin(), x.end());
        const auto fitted = [&](double r) { return spec.model(q, r); };
        // A growing spot drives the centre first, so its optimum lies on the centre's side; an
        // annulus lights the surround first, so its optimum may lie on either side.
        const double side = litOutside ? 0.0 : spec.natural(q)[1];
        const Extremum optimum = furthestFrom(fitted, baseline, *low, *high, side);
        const double last = fitted(*high) - baseline;
        // A spot's curve with no departure on the centre's side has no optimum (NaN: a failed fit).
        const bool departs = side == 0.0 ? optimum.departure != 0.0 : optimum.departure * side > 0.0;
        values.push_back({"optimal_radius", departs ? optimum.at : std::nan("")});
        values.push_back({"fit_suppression_index", (optimum.departure - last) / optimum.departure});
        return values;
    };
    return fitCurve(spec, radii, responses, startFrom, options);
}

double positionProfileCurve(std::span<const double> parameters, double offset)
{
    return Terms{spatialGaussian}(fromKeys(parameters), offset);
}

CurveFit fitPositionProfile(std::span<const double> offsets, std::span<const double> responses,
                            std::span<const double> startFrom, const FitOptions& options)
{
    CurveFitModel spec = boundedModel(Terms{spatialGaussian}, largestMagnitude(offsets), 4.0, options, "width");
    spec.report = [spec](std::span<const double> q, std::span<const double>) {
        std::vector<FittedValue> values = parameterValues(spec, q);
        const Natural p = fromKeys(spec.natural(q));
        const double gains = p.centreGain / p.surroundGain;
        if (p.surroundGain != 0.0 && gains > 1.0) {
            const double c = 1.0 / (p.centreSize * p.centreSize) - 1.0 / (p.surroundSize * p.surroundSize);
            if (c > 0.0)
                values.push_back({"zero_crossing", std::sqrt(2.0 * std::log(gains) / c)});
        }
        return values;
    };
    return fitCurve(spec, offsets, responses, startFrom, options);
}

double spatialFrequencyCurve(std::span<const double> parameters, double cyclesPerPixel)
{
    return Terms{frequencyGaussian}(fromKeys(parameters), cyclesPerPixel);
}

CurveFit fitSpatialFrequency(std::span<const double> cyclesPerPixel, std::span<const double> responses,
                             std::span<const double> startFrom, const FitOptions& options)
{
    // A Gaussian of radius r falls to 1/e at f = 1 / (pi r): sizes around the sampled band.
    const double scale = 64.0 / (std::numbers::pi * largestMagnitude(cyclesPerPixel));
    CurveFitModel spec = boundedModel(Terms{frequencyGaussian}, scale, 8.0, options, "radius");
    spec.report = [spec](std::span<const double> q, std::span<const double> x) {
        std::vector<FittedValue> values = parameterValues(spec, q);
        const double baseline = q[0];
        const auto fitted = [&](double f) { return spec.model(q, f); };
        const Extremum peak = furthestFrom(fitted, baseline, 0.0, largestMagnitude(x), spec.natural(q)[1]);
        values.push_back({"peak_frequency", peak.at});
        values.push_back({"band_pass_index", 1.0 - (fitted(0.0) - baseline) / peak.departure});
        return values;
    };
    return fitCurve(spec, cyclesPerPixel, responses, startFrom, options);
}

}  // namespace tessaly

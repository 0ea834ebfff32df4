/*
 * Fits centre-surround models to area-summation, annulus, position and spatial-frequency curves.
 * Each fit runs on an internal vector q that natural and internal convert to and from the reported
 * parameters. Each fitter builds a CurveFitModel from three parts: a model lambda over q, starts
 * from gridStarts, and a report lambda that adds derived values such as optimal radius or peak
 * frequency. It then passes that model to fitCurve. The *Curve functions evaluate the same shapes
 * from the natural parameters in key order.
 */
#include "FieldFits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaly {

namespace {

// The fits run on q = (R0, centre gain, ln centre size, surround gain, ln(surround size -
// centre size)), so that sizes stay positive and the surround wider than the centre; for the
// ratio of Gaussians the surround gain is ln ks. The reported parameters are the natural ones.
struct Natural {
    double baseline, centreGain, centreSize, surroundGain, surroundSize;
};

// The surround size is the centre size plus a positive exponential, so it always exceeds the
// centre. For example, q[2] = ln 4 and q[4] = ln 2 give a centre of 4 and a surround of 6.
Natural natural(std::span<const double> q, bool logSurroundGain)
{
    const double centre = std::exp(q[2]);
    return {q[0], q[1], centre, logSurroundGain ? std::exp(q[3]) : q[3], centre + std::exp(q[4])};
}

// Inverts natural, so it needs positive sizes and a surround wider than the centre. For the ratio
// model it also needs a positive surround gain. gridStarts meets these conditions because every
// surround factor exceeds 1 and every ks is positive.
std::vector<double> internal(const Natural& p, bool logSurroundGain)
{
    return {p.baseline, p.centreGain, std::log(p.centreSize),
            logSurroundGain ? std::log(p.surroundGain) : p.surroundGain,
            std::log(p.surroundSize - p.centreSize)};
}

// One Gaussian term of a difference: its shape at x for a size, unit gain.
using Shape = double (*)(double x, double size, bool complement);

double integratedGaussian(double radius, double size, bool complement)
{
    // Doubling the radius gives the diameter x = 2r. At radius 0, erf gives 0, while the
    // complement gives the full integral size sqrt(pi) / 2.
    const double x = 2.0 * radius;
    const double e = complement ? std::erfc(x / size) : std::erf(x / size);
    return size * std::sqrt(std::numbers::pi) / 2.0 * e;
}

double squaredIntegral(double radius, double size, bool complement)
{
    const double x = 2.0 * radius;
    // The erf term is scaled by the size before squaring, giving (size erf(x / size))^2.
    const double e = size * (complement ? std::erfc(x / size) : std::erf(x / size));
    return e * e;
}

// This shape ignores the flag, which is there only so it fits the Shape signature.
double spatialGaussian(double offset, double width, bool) { return std::exp(-offset * offset / (2.0 * width * width)); }

double frequencyGaussian(double f, double radius, bool)
{
    // Falls to exp(-1) at f = 1 / (pi radius).
    const double a = std::numbers::pi * radius * f;
    return std::exp(-a * a);
}

double difference(Shape shape, bool complement, const Natural& p, double x)
{
    // The surround term is subtracted with its own gain. A positive surroundGain therefore opposes
    // the centre.
    return p.baseline + p.centreGain * shape(x, p.centreSize, complement)
         - p.surroundGain * shape(x, p.surroundSize, complement);
}

double ratio(bool complement, const Natural& p, double x)
{
    // The surround divides rather than subtracts. With surroundGain 0 the model reduces to
    // baseline plus the centre term.
    return p.baseline + p.centreGain * squaredIntegral(x, p.centreSize, complement)
                            / (1.0 + p.surroundGain * squaredIntegral(x, p.surroundSize, complement));
}

// Every factor exceeds 1, so each grid surround is wider than its centre, as internal requires.
constexpr double SurroundFactors[] = {1.5, 2.0, 3.0, 5.0, 8.0};
constexpr double RatioSurroundGains[] = {0.1, 1.0, 10.0};  // ks times ws^2
constexpr size_t StartsKept = 4;

// Starts from a grid of sizes: with the sizes (and for the ratio ks) fixed the model is linear
// in R0 and the gains, so each grid point gets its best gains at once; the best few points
// become the nonlinear fit's starts.
std::vector<std::vector<double>> gridStarts(std::span<const double> x, std::span<const double> y,
                                            const std::vector<double>& centreSizes, bool ratioModel,
                                            Shape shape, bool complement)
{
    std::vector<std::pair<double, std::vector<double>>> candidates;
    const std::vector<double> ones(x.size(), 1.0);
    for (double centre : centreSizes)
        for (double factor : SurroundFactors) {
            const double surround = centre * factor;
            if (!ratioModel) {
                std::vector<double> c(x.size()), s(x.size());
                for (size_t i = 0; i < x.size(); ++i) {
                    c[i] = shape(x[i], centre, complement);
                    // The surround column is negated so that its fitted coefficient is the
                    // surround gain itself, matching the subtraction in difference.
                    s[i] = -shape(x[i], surround, complement);
                }
                double sse = 0.0;
                // The columns yield R0, centre gain and surround gain, and the sum of squared
                // errors ranks the grid point. A grid point whose solve gives nothing is skipped.
                if (const auto g = fitLinear({ones, c, s}, y, &sse))
                    candidates.push_back({sse, internal({(*g)[0], (*g)[1], centre, (*g)[2], surround}, false)});
                continue;
            }
            for (double gain : RatioSurroundGains) {
                // Chosen so that ks times the surround size squared takes each listed value. A
                // surround of 10 gives ks of 0.001, 0.01 and 0.1.
                const double ks = gain / (surround * surround);
                std::vector<double> c(x.size());
                for (size_t i = 0; i < x.size(); ++i)
                    c[i] = squaredIntegral(x[i], centre, complement)
                         / (1.0 + ks * squaredIntegral(x[i], surround, complement));
                double sse = 0.0;
                if (const auto g = fitLinear({ones, c}, y, &sse))
                    candidates.push_back({sse, internal({(*g)[0], (*g)[1], centre, ks, surround}, true)});
            }
        }
    // Sorts by ascending error and keeps at most four starts. With the seven grid sizes from
    // sizesAround, the difference model tries 35 grid points and the ratio model 105.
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
    // Halves of the scale and doubles up to twice it, seven sizes in all. A scale of 100 gives
    // 3.125 through 200.
    for (double m = 1.0 / 32.0; m <= 2.0; m *= 2.0)
        sizes.push_back(scale * m);
    return sizes;
}

std::vector<FittedValue> parameterValues(const Natural& p, const char* sizeName)
{
    const std::string size = sizeName;
    return {{"baseline", p.baseline},
            {"centre_gain", p.centreGain},
            {"centre_" + size, p.centreSize},
            {"surround_gain", p.surroundGain},
            {"surround_" + size, p.surroundSize}};
}

Natural fromKeys(std::span<const double> parameters)
{
    // Reads natural values in key order, not the internal q that fitCurve stores as
    // CurveFit::parameters.
    return {parameters[0], parameters[1], parameters[2], parameters[3], parameters[4]};
}

// A difference of two Gaussian terms of one shape, the model and its starts; the caller adds
// what it reports.
CurveFitModel differenceModel(Shape shape, std::vector<double> (*centreSizes)(std::span<const double> x))
{
    CurveFitModel spec;
    // Serves the position and frequency fits. These use no complement and a plain, not
    // logarithmic, surround gain.
    spec.parameterCount = 5;
    spec.model = [shape](std::span<const double> q, double x) { return difference(shape, false, natural(q, false), x); };
    spec.starts = [shape, centreSizes](std::span<const double> x, std::span<const double> y) {
        return gridStarts(x, y, centreSizes(x), false, shape, false);
    };
    return spec;
}

}  // namespace

double areaSummationCurve(AreaModel model, bool annulus, std::span<const double> parameters, double radius)
{
    const Natural p = fromKeys(parameters);
    return model == AreaModel::RatioOfGaussians ? ratio(annulus, p, radius)
                                                : difference(integratedGaussian, annulus, p, radius);
}

CurveFit fitAreaSummation(AreaModel model, std::span<const double> radii, std::span<const double> responses,
                          bool annulus, std::span<const double> startFrom)
{
    const bool ratioModel = model == AreaModel::RatioOfGaussians;
    CurveFitModel spec;
    spec.parameterCount = 5;
    spec.model = [=](std::span<const double> q, double r) {
        const Natural p = natural(q, ratioModel);
        return ratioModel ? ratio(annulus, p, r) : difference(integratedGaussian, annulus, p, r);
    };
    spec.starts = [=](std::span<const double> x, std::span<const double> y) {
        // The starts' sizes are centred on twice the largest radius, the widest diameter.
        return gridStarts(x, y, sizesAround(2.0 * largestMagnitude(x)), ratioModel,
                          integratedGaussian, annulus);
    };
    spec.report = [=, curve = spec.model](std::span<const double> q, std::span<const double> x) {
        const Natural p = natural(q, ratioModel);
        std::vector<FittedValue> values = parameterValues(p, "size");
        const auto [low, high] = std::minmax_element(x.begin(), x.end());
        const auto fitted = [&](double r) { return curve(q, r); };
        const Extremum optimum = furthestFrom(fitted, p.baseline, *low, *high);
        // The suppression index compares the optimum with the largest radius. A departure of 20 at
        // the optimum and 5 at the end gives 0.75, and a curve peaking at its last radius gives 0.
        const double last = fitted(*high) - p.baseline;
        values.push_back({"optimal_radius", optimum.at});
        values.push_back({"suppression_index", (optimum.departure - last) / optimum.departure});
        return values;
    };
    return fitCurve(spec, radii, responses, startFrom);
}

double positionProfileCurve(std::span<const double> parameters, double offset)
{
    return difference(spatialGaussian, false, fromKeys(parameters), offset);
}

CurveFit fitPositionProfile(std::span<const double> offsets, std::span<const double> responses,
                            std::span<const double> startFrom)
{
    CurveFitModel spec = differenceModel(spatialGaussian, [](std::span<const double> x) {
        // Widths are gridded around the largest offset scanned.
        return sizesAround(largestMagnitude(x));
    });
    spec.report = [](std::span<const double> q, std::span<const double>) {
        const Natural p = natural(q, false);
        std::vector<FittedValue> values = parameterValues(p, "width");
        // The ratio exceeds 1 only when both gains share a sign and the centre's is larger. c is
        // positive because the surround is wider. For example, Ac = 2, As = 1, sc = 1 and ss = 2
        // give c = 0.75 and d0 = sqrt(2 ln 2 / 0.75), about 1.36.
        const double gains = p.centreGain / p.surroundGain;
        if (gains > 1.0) {
            const double c = 1.0 / (p.centreSize * p.centreSize) - 1.0 / (p.surroundSize * p.surroundSize);
            values.push_back({"zero_crossing", std::sqrt(2.0 * std::log(gains) / c)});
        }
        return values;
    };
    return fitCurve(spec, offsets, responses, startFrom);
}

double spatialFrequencyCurve(std::span<const double> parameters, double cyclesPerPixel)
{
    return difference(frequencyGaussian, false, fromKeys(parameters), cyclesPerPixel);
}

CurveFit fitSpatialFrequency(std::span<const double> cyclesPerPixel, std::span<const double> responses,
                             std::span<const double> startFrom)
{
    // A Gaussian of radius r falls to 1/e at f = 1 / (pi r): sizes around the sampled band.
    CurveFitModel spec = differenceModel(frequencyGaussian, [](std::span<const double> x) {
        // The grid scales inversely with the highest sampled frequency, so halving that frequency
        // doubles every start size.
        return sizesAround(64.0 / (std::numbers::pi * largestMagnitude(x)));
    });
    spec.report = [curve = spec.model](std::span<const double> q, std::span<const double> x) {
        const Natural p = natural(q, false);
        std::vector<FittedValue> values = parameterValues(p, "radius");
        const auto fitted = [&](double f) { return curve(q, f); };
        // The scan runs from zero up to the highest sampled frequency, whatever the lowest sample
        // is.
        const Extremum peak = furthestFrom(fitted, p.baseline, 0.0, largestMagnitude(x));
        values.push_back({"peak_frequency", peak.at});
        // A response at zero frequency 5 above R0, against a peak departure of 20, gives 0.75. A
        // curve peaking at zero gives 0.
        values.push_back({"band_pass_index", 1.0 - (fitted(0.0) - p.baseline) / peak.departure});
        return values;
    };
    return fitCurve(spec, cyclesPerPixel, responses, startFrom);
}

}  // namespace tessaly

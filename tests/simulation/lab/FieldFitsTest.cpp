// Each fit recovers the parameters of curves made by its own model: exactly from the noiseless
// curve, within stated tolerances once seeded noise is added; and a fit that cannot hold says
// why and gives no curve.

#include "FieldFits.h"
#include "ModelState.h"
#include "Protocol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tessaly {
namespace {

struct FitCase {
    std::string name;
    std::vector<double> truth;  // R0, centre gain, centre size, surround gain, surround size
    std::vector<double> x;
    std::function<double(std::span<const double>, double)> curve;
    std::function<CurveFit(std::span<const double>, std::span<const double>)> fit;
    std::vector<std::string> keys;  // the truth's keys, in order
    double noise;                   // standard deviation of the added noise
    // Relative, on each parameter in turn, with that noise; NotIdentifiable where the curve
    // cannot pin a parameter down (the fitted curve is still checked).
    std::vector<double> tolerance;
};

constexpr double NotIdentifiable = -1.0;

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> values;
    for (double v = from; v <= to + 1e-9; v += step)
        values.push_back(v);
    return values;
}

std::vector<double> frequencies()
{
    std::vector<double> f;
    for (int size = 1; size <= 100; ++size)
        f.push_back(1.0 / (4.0 * size));
    return f;
}

const std::vector<FitCase>& fitCases()
{
    const std::vector<std::string> sizeKeys{"baseline", "centre_gain", "centre_size", "surround_gain", "surround_size"};
    static const std::vector<FitCase> table{
        {"DifferenceOfGaussiansAreaSummation", {30.0, 4.0, 30.0, 1.0, 90.0}, steps(0, 100, 1),
         [](auto p, double r) { return areaSummationCurve(AreaModel::DifferenceOfGaussians, false, p, r); },
         [](auto x, auto y) { return fitAreaSummation(AreaModel::DifferenceOfGaussians, x, y); }, sizeKeys,
         0.5, {0.1, 0.1, 0.1, 0.1, 0.1}},
        {"DifferenceOfGaussiansAnnulus", {30.0, 4.0, 30.0, 1.0, 90.0}, steps(0, 100, 1),
         [](auto p, double r) { return areaSummationCurve(AreaModel::DifferenceOfGaussians, true, p, r); },
         [](auto x, auto y) { return fitAreaSummation(AreaModel::DifferenceOfGaussians, x, y, true); }, sizeKeys,
         0.5, {0.1, 0.1, 0.1, 0.1, 0.1}},
        {"RatioOfGaussiansAreaSummation", {30.0, 0.2, 25.0, 0.0003, 80.0}, steps(0, 100, 1),
         [](auto p, double r) { return areaSummationCurve(AreaModel::RatioOfGaussians, false, p, r); },
         [](auto x, auto y) { return fitAreaSummation(AreaModel::RatioOfGaussians, x, y); }, sizeKeys,
         0.5, {0.1, 0.1, 0.1, 0.1, 0.1}},
        {"RatioOfGaussiansAnnulus", {30.0, 0.2, 25.0, 0.0003, 80.0}, steps(0, 100, 1),
         [](auto p, double r) { return areaSummationCurve(AreaModel::RatioOfGaussians, true, p, r); },
         [](auto x, auto y) { return fitAreaSummation(AreaModel::RatioOfGaussians, x, y, true); }, sizeKeys,
         // Where an annulus leaves the centre lit, the surround is lit almost whole, so the
         // surround's gain and size trade against the centre gain.
         0.5, {0.1, NotIdentifiable, 0.1, NotIdentifiable, NotIdentifiable}},
        {"PositionProfile", {30.0, 50.0, 15.0, 10.0, 45.0}, steps(-100, 100, 1), positionProfileCurve,
         [](auto x, auto y) { return fitPositionProfile(x, y); },
         // The surround's weak, wide tail is the least certain part of the profile.
         {"baseline", "centre_gain", "centre_width", "surround_gain", "surround_width"}, 0.5,
         {0.1, 0.1, 0.1, 0.2, 0.2}},
        {"SpatialFrequency", {30.0, 80.0, 3.0, 60.0, 12.0}, frequencies(), spatialFrequencyCurve,
         [](auto x, auto y) { return fitSpatialFrequency(x, y); },
         {"baseline", "centre_gain", "centre_radius", "surround_gain", "surround_radius"}, 0.5, {0.1, 0.1, 0.1, 0.1, 0.1}},
    };
    return table;
}

std::vector<double> curveOf(const FitCase& c, double noise, std::uint64_t seed)
{
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal(0.0, noise);
    std::vector<double> y;
    for (double x : c.x)
        y.push_back(c.curve(c.truth, x) + (noise > 0.0 ? normal(generator) : 0.0));
    return y;
}

using FitRows = testing::TestWithParam<FitCase>;

TEST_P(FitRows, RecoversItsOwnModelsParametersFromTheNoiselessCurve)
{
    const FitCase& c = GetParam();
    const std::vector<double> y = curveOf(c, 0.0, 0);
    const CurveFit fit = c.fit(c.x, y);
    ASSERT_TRUE(fit.ok()) << fit.error;
    for (size_t k = 0; k < c.keys.size(); ++k)
        EXPECT_NEAR(fit.value(c.keys[k]), c.truth[k], 1e-6 * std::abs(c.truth[k])) << c.keys[k];
    EXPECT_GT(fit.value("r_squared"), 1.0 - 1e-12);
    EXPECT_LT(fit.value("rmse"), 1e-6);
    for (double x : c.x)
        EXPECT_NEAR(fit.curve(x), c.curve(c.truth, x), 1e-6);
}

TEST_P(FitRows, RecoversItsOwnModelsParametersWithinToleranceFromNoisyCurves)
{
    const FitCase& c = GetParam();
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const CurveFit fit = c.fit(c.x, curveOf(c, c.noise, seed));
        ASSERT_TRUE(fit.ok()) << fit.error;
        for (size_t k = 0; k < c.keys.size(); ++k)
            if (c.tolerance[k] != NotIdentifiable) {
                EXPECT_NEAR(fit.value(c.keys[k]), c.truth[k], c.tolerance[k] * std::abs(c.truth[k]))
                    << c.keys[k] << ", seed " << seed;
            }
        for (double x : c.x)
            EXPECT_NEAR(fit.curve(x), c.curve(c.truth, x), 3.0 * c.noise) << "at " << x << ", seed " << seed;
        EXPECT_NEAR(fit.value("rmse"), c.noise, 0.2 * c.noise) << "seed " << seed;
    }
}

TEST_P(FitRows, RefusesTooFewPointsAFlatCurveAndMissingNumbers)
{
    const FitCase& c = GetParam();
    const std::vector<double> y = curveOf(c, 0.0, 0);
    const struct {
        std::string what;
        std::vector<double> x, y;
        std::string error;
    } refusals[] = {
        {"five points", {c.x.begin(), c.x.begin() + 5}, {y.begin(), y.begin() + 5},
         "Too few points to fit: 5, and this model needs at least 6."},
        {"flat", c.x, std::vector<double>(c.x.size(), 30.0), "The curve is flat: it has no shape for the model to fit."},
        {"NaN", c.x, [&] { auto v = y; v[3] = std::nan(""); return v; }(),
         "The curve holds a value that is not a number, so it cannot be fitted."},
    };
    for (const auto& refusal : refusals) {
        const CurveFit fit = c.fit(refusal.x, refusal.y);
        EXPECT_EQ(fit.error, refusal.error) << refusal.what;
        EXPECT_FALSE(fit.curve) << refusal.what;
        EXPECT_TRUE(fit.values.empty()) << refusal.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Fits, FitRows, testing::ValuesIn(fitCases()),
                         [](const auto& info) { return info.param.name; });

// The derived values against their formulas on the true curves.
TEST(FitDerivedValues, OptimalRadiusSuppressionZeroCrossingAndPeak)
{
    const FitCase& area = fitCases()[0];
    const CurveFit dog = area.fit(area.x, curveOf(area, 0.0, 0));
    ASSERT_TRUE(dog.ok());
    const double optimum = dog.value("optimal_radius");
    double best = 0.0, bestAt = 0.0;
    for (double r = 0.0; r <= 100.0; r += 0.001)
        if (const double v = area.curve(area.truth, r); v > best)
            best = v, bestAt = r;
    EXPECT_NEAR(optimum, bestAt, 0.05);
    const double last = area.curve(area.truth, 100.0) - 30.0;
    EXPECT_NEAR(dog.value("suppression_index"), (best - 30.0 - last) / (best - 30.0), 1e-4);

    const FitCase& profile = fitCases()[4];
    const CurveFit position = profile.fit(profile.x, curveOf(profile, 0.0, 0));
    ASSERT_TRUE(position.ok());
    const double d0 = position.value("zero_crossing");
    EXPECT_NEAR(profile.curve(profile.truth, d0), 30.0, 1e-5);  // the terms balance: R0 is left

    const FitCase& frequency = fitCases()[5];
    const CurveFit sf = frequency.fit(frequency.x, curveOf(frequency, 0.0, 0));
    ASSERT_TRUE(sf.ok());
    // dR/df = 0: Kc rc^2 exp(-(pi rc f)^2) = Ks rs^2 exp(-(pi rs f)^2).
    const double pi = 3.14159265358979323846;
    const double peak = std::sqrt(std::log((60.0 * 144.0) / (80.0 * 9.0)) / (pi * pi * (144.0 - 9.0)));
    EXPECT_NEAR(sf.value("peak_frequency"), peak, 2e-4);
    const double atPeak = frequency.curve(frequency.truth, peak) - 30.0;
    EXPECT_NEAR(sf.value("band_pass_index"), 1.0 - 20.0 / atPeak, 1e-4);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

std::vector<double> valuesOf(const ProtocolCurve& curve, bool responses)
{
    std::vector<double> v;
    for (const ProtocolPoint& p : curve.points)
        v.push_back(responses ? p.response : p.value);
    return v;
}

// The fits on the protocols' own curves of the default neuron: each holds and describes most
// of the curve, so wiring them to the page shows a curve over the data. The curves are those of
// the experiment's averaging range (0 to 9 time units), the shapes these fits were made for;
// over the sustained phase the rectified area-summation curve ends on a floor of 0, which the
// fitted forms do not yet take.
TEST(FitsOnProtocolCurves, HoldOnTheDefaultNeuronsCurves)
{
    auto model = std::make_unique<ModelState>();
    const std::optional<TimeWindow> window = DefaultMetricsWindow;
    const ProtocolCurve area = runProtocol(*model, {.protocol = Protocol::AreaSummation, .window = window});
    for (AreaModel m : {AreaModel::DifferenceOfGaussians, AreaModel::RatioOfGaussians}) {
        const CurveFit fit = fitAreaSummation(m, valuesOf(area, false), valuesOf(area, true));
        ASSERT_TRUE(fit.ok()) << fit.error;
        EXPECT_GT(fit.value("r_squared"), 0.9);
    }
    const ProtocolCurve position = runProtocol(*model, {.protocol = Protocol::PositionScan, .window = window});
    const CurveFit profile = fitPositionProfile(valuesOf(position, false), valuesOf(position, true));
    ASSERT_TRUE(profile.ok()) << profile.error;
    EXPECT_GT(profile.value("r_squared"), 0.9);

    const ProtocolCurve frequency = runProtocol(*model, {.protocol = Protocol::SpatialFrequency, .window = window});
    std::vector<double> cycles;
    for (double size : valuesOf(frequency, false))
        cycles.push_back(cyclesPer100PixelsOfSize(size) / 100.0);
    const CurveFit sf = fitSpatialFrequency(cycles, valuesOf(frequency, true));
    ASSERT_TRUE(sf.ok()) << sf.error;
    EXPECT_GT(sf.value("r_squared"), 0.5);
}

}  // namespace
}  // namespace tessaly

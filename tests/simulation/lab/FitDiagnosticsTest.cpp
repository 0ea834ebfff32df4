// What comes with every fit: standard errors that describe the estimates' real spread, the
// residuals and AIC of the fitted curve, the flag on parameters the curve cannot pin down
// (and not on a profile that pins them all), the failed fit with its reason, and the bounds.

#include "FieldFits.h"
#include "LeastSquares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tessaly {
namespace {

std::vector<double> radii()
{
    std::vector<double> r(101);
    std::iota(r.begin(), r.end(), 0.0);
    return r;
}

std::vector<double> curveOf(AreaModel model, AreaForm form, const std::vector<double>& truth, double noise,
                            std::uint64_t seed)
{
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal(0.0, noise);
    std::vector<double> y;
    for (double r : radii())
        y.push_back(areaSummationCurve(model, false, truth, r, form) + (noise > 0.0 ? normal(generator) : 0.0));
    return y;
}

const std::vector<double> DiscTruth{30.0, 2.0, 25.0, 0.3, 60.0};

FitOptions heldAt30(AreaForm form, double centreSign = 1.0)
{
    FitOptions options;
    options.areaForm = form;
    options.centreSign = centreSign;
    options.baseline = 30.0;
    return options;
}

// The standard errors against the spread they claim: over seeded noisy curves the estimate
// lies within 1.96 standard errors of the truth about 95 % of the time (the errors are
// linearised, so a band of 88 % to 99 % is asked of 200 curves).
TEST(FitDiagnostics, StandardErrorsCoverTheTruthAtAboutTheirNominalRate)
{
    constexpr int Runs = 200;
    const std::vector<double> x = radii();
    std::vector<int> covered(5, 0);
    for (int seed = 1; seed <= Runs; ++seed) {
        const CurveFit fit = fitAreaSummation(AreaModel::DifferenceOfGaussians, x,
                                              curveOf(AreaModel::DifferenceOfGaussians, AreaForm::Disc, DiscTruth,
                                                      2.0, static_cast<std::uint64_t>(seed)));
        ASSERT_TRUE(fit.ok()) << fit.error;
        ASSERT_EQ(fit.estimates.size(), 5u);
        for (size_t k = 0; k < 5; ++k)
            covered[k] += std::abs(fit.estimates[k].value - DiscTruth[k]) <= 1.96 * fit.estimates[k].standardError;
    }
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_GE(covered[k], Runs * 88 / 100) << k;
        EXPECT_LE(covered[k], Runs * 99 / 100) << k;
    }
}

// Residuals and AIC recomputed from the fitted curve and the data, independently of the fit.
TEST(FitDiagnostics, ResidualsAndAicAreThoseOfTheFittedCurve)
{
    const std::vector<double> x = radii();
    const std::vector<double> y = curveOf(AreaModel::DifferenceOfGaussians, AreaForm::Disc, DiscTruth, 1.0, 7);
    for (const std::optional<double> baseline : {std::optional<double>(), std::optional<double>(30.0)}) {
        FitOptions options;
        options.baseline = baseline;
        const CurveFit fit = fitAreaSummation(AreaModel::DifferenceOfGaussians, x, y, false, {}, options);
        ASSERT_TRUE(fit.ok()) << fit.error;
        ASSERT_EQ(fit.residuals.size(), x.size());
        double sse = 0.0;
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(fit.residuals[i], y[i] - fit.curve(x[i]), 1e-9);
            sse += fit.residuals[i] * fit.residuals[i];
        }
        const double n = static_cast<double>(x.size());
        const double k = options.baseline ? 4.0 : 5.0;
        EXPECT_NEAR(fit.value("aic"), n * std::log(sse / n) + 2.0 * k, 1e-6);
        EXPECT_EQ(fit.baselineHeld, options.baseline.has_value());
        EXPECT_EQ(fit.estimates.size(), static_cast<size_t>(k));
        if (options.baseline) {
            EXPECT_EQ(fit.value("baseline"), 30.0);
        }
    }
}

struct IdentifiabilityCase {
    std::string name;
    AreaForm form;
    std::vector<double> truth;
    std::vector<std::string> flagged;  // what the fit must flag; nothing else may be
};

void PrintTo(const IdentifiabilityCase& c, std::ostream* out) { *out << c.name; }

using Identifiability = testing::TestWithParam<IdentifiabilityCase>;

TEST_P(Identifiability, FlagsWhatTheCurveCannotPinDownAndNothingElse)
{
    const IdentifiabilityCase& c = GetParam();
    const CurveFit fit = fitAreaSummation(AreaModel::DifferenceOfGaussians, radii(),
                                          curveOf(AreaModel::DifferenceOfGaussians, c.form, c.truth, 0.5, 3),
                                          false, {}, heldAt30(c.form));
    ASSERT_FALSE(fit.values.empty()) << fit.error;
    EXPECT_EQ(fit.notIdentifiable(), c.flagged);
    for (const std::string& key : c.flagged)
        EXPECT_FALSE(fit.determined(key)) << key;
    // What the curve's shape determines is always shown.
    EXPECT_TRUE(fit.determined("optimal_radius"));
    EXPECT_TRUE(fit.determined("fit_suppression_index"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Identifiability,
    testing::Values(
        IdentifiabilityCase{"DiscProfile", AreaForm::Disc, DiscTruth, {}},
        // Two nearly equal erf terms of large gains: only their difference, a derivative in
        // size, reaches the curve, so the gains trade against each other without end.
        IdentifiabilityCase{"SlitNearlyEqualSizes", AreaForm::Slit, {30.0, 2200.0, 81.3, 2190.0, 81.5},
                            {"centre_gain", "surround_gain"}}),
    [](const auto& info) { return info.param.name; });

struct FailureCase {
    std::string name;
    AreaModel model;
    std::vector<double> truth;
    double centreSign;
    double standardError;  // of every point; 0 for a noiseless curve judged by R^2
    double noise;
    std::string reasonStart;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

using Failures = testing::TestWithParam<FailureCase>;

// Each judgement on the same disc DoG curve, and the fits that pass it.
TEST_P(Failures, AFitThatCannotDescribeTheCurveSaysWhyAndDrawsNothing)
{
    const FailureCase& c = GetParam();
    std::vector<double> y = curveOf(AreaModel::DifferenceOfGaussians, AreaForm::Disc, c.truth, c.noise, 5);
    FitOptions options;
    options.centreSign = c.centreSign;
    options.baseline = 30.0;
    if (c.standardError > 0.0)
        options.standardErrors.assign(y.size(), c.standardError);
    const CurveFit fit = fitAreaSummation(c.model, radii(), y, false, {}, options);
    if (c.reasonStart.empty()) {
        EXPECT_TRUE(fit.ok()) << fit.error;
        EXPECT_TRUE(fit.curve);
        return;
    }
    EXPECT_EQ(fit.error.substr(0, c.reasonStart.size()), c.reasonStart) << fit.error;
    EXPECT_FALSE(fit.curve);
    EXPECT_FALSE(fit.values.empty());  // the numbers that show why stay
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    testing::Values(
        FailureCase{"DifferenceFits", AreaModel::DifferenceOfGaussians, DiscTruth, 1.0, 0.0, 0.0, ""},
        // A ratio of Gaussians never falls below its baseline; this curve (a stronger surround) does, far.
        FailureCase{"RatioCannotFallBelowItsBaseline", AreaModel::RatioOfGaussians, {30.0, 2.0, 25.0, 0.6, 60.0}, 1.0, 0.0, 0.0,
                    "The model describes too little of the curve: R^2 is "},
        // An OFF centre cannot raise the rate on its own zone.
        FailureCase{"CentreOfTheWrongSign", AreaModel::DifferenceOfGaussians, DiscTruth, -1.0, 0.0, 0.0,
                    "A centre of OFF polarity (as this cell's is) does not describe this curve"},
        // Noise of 1 spike/s judged against errors of 1: the fit holds; against 0.1 it does not.
        FailureCase{"ResidualsWithinTheTrialsErrors", AreaModel::DifferenceOfGaussians, DiscTruth, 1.0, 1.0, 1.0, ""},
        FailureCase{"ResidualsBeyondTheTrialsErrors", AreaModel::DifferenceOfGaussians, DiscTruth, 1.0, 0.1, 1.0,
                    "The residuals are larger than the trials' standard errors allow"}),
    [](const auto& info) { return info.param.name; });

// Bounds: the centre's gain keeps the cell's sign, the surround its opposing one, sizes stay in
// reach and the surround at least as wide as the centre, whatever the curve.
TEST(FitDiagnostics, BoundsHoldOnEveryFit)
{
    for (double sign : {1.0, -1.0}) {
        std::vector<double> truth = DiscTruth;
        truth[1] *= sign;
        truth[3] *= sign;
        const CurveFit fit = fitAreaSummation(AreaModel::DifferenceOfGaussians, radii(),
                                              curveOf(AreaModel::DifferenceOfGaussians, AreaForm::Disc, truth, 3.0, 11),
                                              false, {}, heldAt30(AreaForm::Disc, sign));
        ASSERT_TRUE(fit.ok()) << fit.error;
        EXPECT_GE(sign * fit.value("centre_gain"), 0.0);
        EXPECT_GE(sign * fit.value("surround_gain"), 0.0);
        EXPECT_GE(fit.value("surround_size"), fit.value("centre_size"));
        EXPECT_LE(fit.value("surround_size"), 400.0);
        EXPECT_NEAR(fit.value("centre_size"), 25.0, 2.5);
    }
}

TEST(FitDiagnostics, NormalQuantilesAreTheTablesValues)
{
    // Abramowitz & Stegun, table 26.5.
    const struct {
        double p, z;
    } table[] = {{0.975, 1.959963984540054}, {0.5, 0.0}, {0.05, -1.6448536269514722}, {0.999, 3.090232306167813}};
    for (const auto& row : table) {
        EXPECT_NEAR(standardNormalQuantile(row.p), row.z, 1e-12) << row.p;
        EXPECT_NEAR(standardNormalProbability(row.z), row.p, 1e-14) << row.z;
    }
}

}  // namespace
}  // namespace tessaly

#include "ModelState.h"
#include "Protocol.h"
#include "ProtocolFitter.h"

#include <memory>

namespace tessaly {
namespace {

std::string rounded(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The numbers the guide and the README give for the default neuron's area-summation curve
// over bins 0 to 30, each form and model as the window fits it.
TEST(FitDiagnostics, TheDefaultNeuronsAreaSummationFitsAsTheGuideTellsThem)
{
    auto model = std::make_unique<ModelState>();
    model->parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 0;
    model->parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = 30;
    const Parameters parameters = model->parameters;
    const ProtocolCurve curve = runProtocol(*model, {.protocol = Protocol::AreaSummation});
    const auto fit = [&](FitModel m, FitBaseline baseline, AreaForm form) {
        return fitProtocolCurve(curve, m, fitOptionsFor(parameters, Protocol::AreaSummation, baseline, form), {})
            .fit;
    };

    const CurveFit disc = fit(FitModel::DifferenceOfGaussians, FitBaseline::Spontaneous, AreaForm::Disc);
    ASSERT_TRUE(disc.ok()) << disc.error;
    EXPECT_EQ(rounded(disc.value("r_squared"), 4), "0.9992");
    EXPECT_EQ(rounded(disc.value("centre_size"), 1), "24.6");
    EXPECT_EQ(rounded(disc.value("surround_size"), 1), "40.9");
    EXPECT_EQ(disc.value("baseline"), 30.0);
    EXPECT_EQ(rounded(disc.value("fit_suppression_index"), 2), "1.03");
    EXPECT_TRUE(disc.notIdentifiable().empty());

    const CurveFit free = fit(FitModel::DifferenceOfGaussians, FitBaseline::Free, AreaForm::Disc);
    ASSERT_TRUE(free.ok()) << free.error;
    EXPECT_EQ(rounded(free.value("r_squared"), 4), "0.9993");
    EXPECT_EQ(rounded(free.value("centre_size"), 1), "25.1");
    EXPECT_EQ(rounded(free.value("surround_size"), 1), "40.4");
    EXPECT_EQ(rounded(free.value("baseline"), 1), "33.4");

    const CurveFit slit = fit(FitModel::DifferenceOfGaussians, FitBaseline::Spontaneous, AreaForm::Slit);
    ASSERT_TRUE(slit.ok()) << slit.error;
    EXPECT_EQ(rounded(slit.value("r_squared"), 3), "0.955");
    EXPECT_EQ(rounded(slit.value("centre_size"), 1), "85.6");
    EXPECT_EQ(rounded(slit.value("surround_size"), 1), "85.8");
    // Gains in the thousands that cancel; where along that valley the search stops is arbitrary.
    EXPECT_GT(slit.value("centre_gain"), 1000.0);
    EXPECT_GT(slit.value("surround_gain"), 1000.0);
    EXPECT_EQ(slit.notIdentifiable(), (std::vector<std::string>{"centre_gain", "surround_gain"}));

    const CurveFit ratio = fit(FitModel::RatioOfGaussians, FitBaseline::Spontaneous, AreaForm::Disc);
    EXPECT_FALSE(ratio.ok());
    EXPECT_EQ(rounded(ratio.value("r_squared"), 3), "0.845");
}

}  // namespace
}  // namespace tessaly

#include "FieldRadius.h"

namespace tessaly {
namespace {

// Over the sustained phase (from the neuron's last arrival, bin 33, to the switch-off) the disc
// form's centre size lies within a few pixels of the edge of the model's own centre zone, and
// the data determine every parameter.
TEST(FitDiagnostics, TheDiscFormsCentreIsTheModelsCentreOverTheSustainedPhase)
{
    auto model = std::make_unique<ModelState>();
    model->parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 33;
    model->parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = 195;
    const Parameters parameters = model->parameters;
    const ProtocolCurve curve = runProtocol(*model, {.protocol = Protocol::AreaSummation});
    const CurveFit fit =
        fitProtocolCurve(curve, FitModel::DifferenceOfGaussians, fitOptionsFor(parameters, Protocol::AreaSummation), {})
            .fit;
    ASSERT_TRUE(fit.ok()) << fit.error;
    const double centreRadius =
        receptiveFieldZones(parameters.DistanceToSoma, parameters.Parameter1, parameters.Parameter2).centreRadius;
    EXPECT_NEAR(fit.value("centre_size"), centreRadius, 4.0);
    EXPECT_GT(fit.value("r_squared"), 0.999);
    EXPECT_TRUE(fit.notIdentifiable().empty());
}

}  // namespace
}  // namespace tessaly

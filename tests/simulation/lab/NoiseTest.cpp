// Single trials of protocol points (the spike controls' trains counted in the averaging
// window) and bootstrap intervals of fitted values, whose 95 % intervals must cover the true
// value at close to that rate.

#include "Bootstrap.h"
#include "FieldFits.h"
#include "FitData.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "PoissonProcess.h"
#include "LabWindow.h"
#include "Protocol.h"
#include "Psth.h"
#include "TrialNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tessaly {
namespace {

class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

TEST(TrialNoise, ProtocolTrialsAreTheSpikeTrainsOfASingleRunOfEachPoint)
{
    auto model = std::make_unique<ModelState>();
    const ProtocolSettings settings{.protocol = Protocol::PositionScan,
                                    .range = SweepRange{-60.0, 60.0, 30.0},
                                    .trials = 8,
                                    .seed = 5};
    const ProtocolCurve curve = runProtocol(*model, settings);
    ASSERT_EQ(curve.points.size(), 5u);
    for (const ProtocolPoint& point : curve.points) {
        auto single = std::make_unique<ModelState>();
        single->parameters = protocolStimulus(model->parameters, settings, point.value);
        QuietView view;
        computePSTH(*single, view);
        EXPECT_EQ(point.response, labMeanOf(single->PSTHValues, labWindowOf(*single).bins).rate) << point.value;
        EXPECT_EQ(point.trialRates, trialRates(*single, 8, 5)) << point.value;
        const TrialSummary summary = summarizeTrials(point.trialRates);
        EXPECT_EQ(point.trials.mean, summary.mean);
        EXPECT_EQ(point.trials.sem, summary.sem);
    }
}

TEST(TrialNoise, TrialsDependOnSeedAndTrialNumberOnlyAndAverageToTheCurve)
{
    auto model = std::make_unique<ModelState>();
    model->parameters.StimulusYOffset = 0.0;
    QuietView view;
    computePSTH(*model, view);
    const std::vector<double> many = trialRates(*model, 400, 7);
    const std::vector<double> few = trialRates(*model, 3, 7);
    EXPECT_EQ(few, std::vector<double>(many.begin(), many.begin() + 3));
    EXPECT_NE(few, trialRates(*model, 3, 8));
    const TrialSummary summary = summarizeTrials(many);
    EXPECT_NEAR(summary.mean, labMeanOf(model->PSTHValues, labWindowOf(*model).bins).rate, 4.0 * summary.sem);
    EXPECT_GT(summary.sem, 0.0);
}

TEST(TrialNoise, WindowRateAndSummary)
{
    const std::vector<double> spikes{0.5, 1.0, 2.9, 3.0};
    EXPECT_EQ(windowRate(spikes, 1.0, 3.0), 1000.0);  // 1.0 and 2.9: two spikes in 2 ms
    const std::vector<double> rates{2.0, 4.0, 6.0};
    EXPECT_EQ(summarizeTrials(rates).mean, 4.0);
    EXPECT_DOUBLE_EQ(summarizeTrials(rates).sem, 2.0 / std::sqrt(3.0));
    const std::vector<double> one{5.0};
    EXPECT_EQ(summarizeTrials(one).sem, 0.0);
}

// Trials of a known position profile drawn as the protocol draws them: trial k of every point
// from the generator of (seed, k), a Poisson count in a 500 ms window.
constexpr double WindowMs = 500.0;
const std::vector<double> TrueProfile{30.0, 50.0, 8.0, 10.0, 20.0};

std::vector<double> offsets()
{
    std::vector<double> x;
    for (int d = -40; d <= 40; d += 4)
        x.push_back(d);
    return x;
}

std::vector<std::vector<double>> profileTrials(const std::vector<double>& x, int trials, std::uint64_t seed)
{
    std::vector<std::vector<double>> table;
    for (double d : x) {
        const double rate[] = {positionProfileCurve(TrueProfile, d)};
        std::vector<double> point;
        for (int k = 1; k <= trials; ++k) {
            std::mt19937_64 generator = spikeGenerator(seed, k, SpikeStream::Response);
            point.push_back(windowRate(drawPoissonSpikes(rate, WindowMs, generator), 0.0, WindowMs));
        }
        table.push_back(point);
    }
    return table;
}

CurveFit profileFit(std::span<const double> x, std::span<const double> y, std::span<const double> start)
{
    return fitPositionProfile(x, y, start);
}

TEST(Bootstrap, SameSeedSameIntervals)
{
    const std::vector<double> x = offsets();
    const auto trials = profileTrials(x, 20, 1);
    const BootstrapSettings settings{.resamples = 100, .seed = 3};
    const BootstrapResult first = bootstrapIntervals(x, trials, profileFit, settings);
    const BootstrapResult second = bootstrapIntervals(x, trials, profileFit, settings);
    ASSERT_FALSE(first.intervals.empty());
    EXPECT_EQ(first.resamplesFitted, 100);
    for (size_t i = 0; i < first.intervals.size(); ++i) {
        EXPECT_EQ(first.intervals[i].key, second.intervals[i].key);
        EXPECT_EQ(first.intervals[i].low, second.intervals[i].low);
        EXPECT_EQ(first.intervals[i].high, second.intervals[i].high);
        EXPECT_LE(first.intervals[i].low, first.intervals[i].high);
    }
}

// 200 seeded experiments of 100 trials per point; 200 resamples instead of the default 1000
// keep the test short. Coverage of
// each parameter between 90 % and 99 % (measured here: 180 to 194 of 200).
TEST(Bootstrap, NinetyFivePercentIntervalsCoverTheTrueValuesAtCloseToThatRate)
{
    constexpr int Runs = 200;
    const std::vector<double> x = offsets();
    const char* keys[] = {"baseline", "centre_gain", "centre_width", "surround_gain", "surround_width"};
    int covered[5] = {};
    for (int run = 1; run <= Runs; ++run) {
        const BootstrapResult result = bootstrapIntervals(
            x, profileTrials(x, 100, static_cast<std::uint64_t>(run)), profileFit,
            {.resamples = 200, .seed = static_cast<std::uint64_t>(1000 + run)});
        for (int k = 0; k < 5; ++k)
            for (const ConfidenceInterval& interval : result.intervals)
                if (interval.key == keys[k] && interval.low <= TrueProfile[static_cast<size_t>(k)]
                    && TrueProfile[static_cast<size_t>(k)] <= interval.high)
                    ++covered[k];
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(covered[k], Runs * 90 / 100) << keys[k];
        EXPECT_LE(covered[k], Runs * 99 / 100) << keys[k];
    }
}

TEST(Bootstrap, QuantilesInterpolateBetweenNeighbours)
{
    const std::vector<double> sorted{1.0, 2.0, 4.0};
    EXPECT_EQ(quantileOfSorted(sorted, 0.0), 1.0);
    EXPECT_EQ(quantileOfSorted(sorted, 0.75), 3.0);
    EXPECT_EQ(quantileOfSorted(sorted, 1.0), 4.0);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// What the window and the batch tool fit: the noiseless curve, or with two or more trials per
// point the trials' means with intervals (one trial cannot vary when resampled).
TEST(FitData, TrialMeansWithTwoOrMoreTrialsTheNoiselessCurveOtherwise)
{
    const auto curveWithTrials = [](Protocol protocol, std::vector<double> rates) {
        ProtocolCurve curve{protocol, {}, true};
        for (double value : {1.0, 2.0}) {
            ProtocolPoint point{value, 10.0 * value, rates, {}};
            point.trials = summarizeTrials(rates);
            curve.points.push_back(point);
        }
        return curve;
    };
    const FitData noiseless = fitDataOf(curveWithTrials(Protocol::AreaSummation, {}));
    EXPECT_EQ(noiseless.y, (std::vector<double>{10.0, 20.0}));
    EXPECT_FALSE(noiseless.withIntervals);
    const FitData one = fitDataOf(curveWithTrials(Protocol::Annulus, {4.0}));
    EXPECT_EQ(one.y, (std::vector<double>{10.0, 20.0}));
    EXPECT_FALSE(one.withIntervals);
    const FitData two = fitDataOf(curveWithTrials(Protocol::PositionScan, {4.0, 8.0}));
    EXPECT_EQ(two.y, (std::vector<double>{6.0, 6.0}));
    EXPECT_EQ(two.x, (std::vector<double>{1.0, 2.0}));
    EXPECT_TRUE(two.withIntervals);
    // A grating of size s has a period of 4 s: the spatial frequency's fit runs in cycles per pixel.
    EXPECT_EQ(fitDataOf(curveWithTrials(Protocol::SpatialFrequency, {})).x, (std::vector<double>{0.25, 0.125}));
}

}  // namespace
}  // namespace tessaly

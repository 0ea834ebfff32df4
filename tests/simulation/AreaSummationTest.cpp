// Area summation from the rates of a variable-radius experiment, against hand-computed values,
// and the metrics window turned into bins.

#include "AreaSummation.h"
#include "SpikeCountText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {
namespace {

struct SummationCase {
    const char* name;
    std::vector<double> ratesByRadius;  // radii 0, 1, ...; spontaneous activity 30
    int optimalRadius;
    double optimalRate, largestRadiusRate, suppressionIndex;
    double optimalRateRaw, largestRadiusRateRaw;
};

void PrintTo(const SummationCase& c, std::ostream* out) { *out << c.name; }

class AreaSummationCases : public ::testing::TestWithParam<SummationCase> {};

TEST_P(AreaSummationCases, MatchTheHandComputedMeasures)
{
    const SummationCase& c = GetParam();
    const std::optional<AreaSummation> a = areaSummationOf(c.ratesByRadius, 30.0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->optimalRadius, c.optimalRadius);
    EXPECT_DOUBLE_EQ(a->optimalRate, c.optimalRate);
    EXPECT_DOUBLE_EQ(a->largestRadiusRate, c.largestRadiusRate);
    EXPECT_DOUBLE_EQ(a->suppressionIndex, c.suppressionIndex);
    EXPECT_DOUBLE_EQ(a->optimalRateRaw, c.optimalRateRaw);
    EXPECT_DOUBLE_EQ(a->largestRadiusRateRaw, c.largestRadiusRateRaw);
    EXPECT_DOUBLE_EQ(a->optimalRateAboveSpontaneous, c.optimalRateRaw - 30.0);
    EXPECT_DOUBLE_EQ(a->largestRadiusRateAboveSpontaneous, c.largestRadiusRateRaw - 30.0);
    EXPECT_GE(a->suppressionIndex, 0.0);
    EXPECT_LE(a->suppressionIndex, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    AreaSummation, AreaSummationCases,
    ::testing::Values(
        // Peaks at radius 2 and falls to 40 at the largest: SI = (120 - 40) / 120.
        SummationCase{"OnCell", {30, 80, 120, 90, 40}, 2, 120, 40, 2.0 / 3.0, 120, 40},
        // The inverted stimulus: a small dark disc leaves the OFF centre lit (far below 0),
        // a disc covering the centre leaves the ON surround alone lit, a disc covering the
        // field lights nothing. SI = (60 - 30) / 60.
        SummationCase{"OffCell", {-500, -100, 60, 45, 30}, 2, 60, 30, 0.5, 60, 30},
        // The rate grows up to the largest radius: no suppression.
        SummationCase{"NoSuppression", {30, 50, 70, 90}, 3, 90, 90, 0.0, 90, 90},
        // The full field drives the rate far below 0, which no cell can fire: rectified, the
        // index is 1 rather than (200 + 150) / 200.
        SummationCase{"StronglyAntagonistic", {30, 200, -150}, 1, 200, 0, 1.0, 200, -150},
        // Never above 0: no optimum to speak of, the index 0.
        SummationCase{"Silent", {-10, -20}, 0, 0, 0, 0.0, -10, -20},
        // Two radii with the largest rate: the first one.
        SummationCase{"TieKeepsTheFirstRadius", {30, 90, 90, 60}, 1, 90, 60, 1.0 / 3.0, 90, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// Rates rectified bin by bin beside their plain means, as the lab averages them: the optimum
// and both indices come from the rates, the Raw columns from the means. Spontaneous rate 30.
struct RectifiedCase {
    const char* name;
    std::vector<double> rates, raw;
    int optimalRadius;
    double suppressionIndex;
    std::optional<double> evoked;
};

void PrintTo(const RectifiedCase& c, std::ostream* out) { *out << c.name; }

class RectifiedSummationCases : public ::testing::TestWithParam<RectifiedCase> {};

TEST_P(RectifiedSummationCases, GiveBothIndices)
{
    const RectifiedCase& c = GetParam();
    const std::optional<AreaSummation> a = areaSummationOf(c.rates, c.raw, 30.0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->optimalRadius, c.optimalRadius);
    EXPECT_EQ(a->optimalRate, c.rates[size_t(c.optimalRadius)]);
    EXPECT_EQ(a->largestRadiusRate, c.rates.back());
    EXPECT_EQ(a->optimalRateRaw, c.raw[size_t(c.optimalRadius)]);
    EXPECT_EQ(a->largestRadiusRateRaw, c.raw.back());
    EXPECT_DOUBLE_EQ(a->suppressionIndex, c.suppressionIndex);
    EXPECT_EQ(a->suppressionIndexEvoked.has_value(), c.evoked.has_value());
    if (c.evoked && a->suppressionIndexEvoked) {
        EXPECT_DOUBLE_EQ(*a->suppressionIndexEvoked, *c.evoked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AreaSummation, RectifiedSummationCases,
    ::testing::Values(
        // Falls to 40: SI = (120 - 40) / 120, evoked (120 - 40) / (120 - 30).
        RectifiedCase{"PartlySuppressed", {30, 120, 40}, {30, 120, 40}, 1, 80.0 / 120.0, 80.0 / 90.0},
        // Falls to the spontaneous rate: the evoked response is gone, evoked index 1.
        RectifiedCase{"EvokedResponseCancelled", {30, 120, 30}, {30, 120, 30}, 1, 90.0 / 120.0, 1.0},
        // Driven below 0 (a mean of -322 rectifies to 0): SI 1, evoked (325 - 0) / (325 - 30)
        // above 1, as the default neuron's sustained phase gives.
        RectifiedCase{"DrivenBelowSpontaneous", {30, 325, 0}, {30, 325, -322}, 1, 1.0, 325.0 / 295.0},
        // Some bins below 0 in a window whose mean is above 0: the rate (each bin rectified)
        // lies above the mean, and the optimum is taken on the rates.
        RectifiedCase{"BinsBelowZeroInTheWindow", {30, 99, 60}, {30, 28, 60}, 1, 39.0 / 99.0, 39.0 / 69.0},
        // Never above the spontaneous rate: no evoked index.
        RectifiedCase{"NeverAboveSpontaneous", {30, 20, 10}, {30, 20, 10}, 0, 20.0 / 30.0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AreaSummation, NoRadiusSweptGivesNoMeasures)
{
    EXPECT_FALSE(areaSummationOf({}, 30.0));
}

TEST(MetricsWindow, BoundsBecomeTheNearestBinsOfTheTimeScale)
{
    struct Case {
        TimeWindow window;
        double timeScale;
        int begin, end;
    };
    const Case cases[] = {
        {DefaultMetricsWindow, 0.3, 0, 30},  // the averaging range's default
        {DefaultMetricsWindow, 0.15, 0, 60},
        {DefaultMetricsWindow, 1.0, 0, 9},
        {{1.5, 40.0}, 0.3, 5, 133},  // 40 / 0.3 = 133.3
        {{0.0, 9.0}, 0.4, 0, 23},    // 22.5 rounds away from 0
        {{0.0, 9.0}, std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        const BinWindow bins = binsOfWindow(c.window, c.timeScale);
        EXPECT_EQ(bins.begin, c.begin) << c.window.to << " at " << c.timeScale;
        EXPECT_EQ(bins.end, c.end) << c.window.to << " at " << c.timeScale;
    }
}

TEST(SpikeCount, MeanAndStandardErrorOverTheRangesBins)
{
    // Bins of 1 ms, bins 1 to 3: spikes from 1 ms up to, not including, 3 ms.
    const std::vector<SpikeTrain> trains = {{0.5, 1.5, 3.0}, {2.9, 3.1}, {}};
    const SpikeCountStatistics count = spikeCountInBins(trains, 1, 3, 1.0);
    EXPECT_EQ(count.trials, 3);
    // Counts 1, 1, 0: mean 2/3, sample variance 1/3, SEM sqrt(1/3) / sqrt(3) = 1/3.
    EXPECT_DOUBLE_EQ(count.mean, 2.0 / 3.0);
    ASSERT_TRUE(count.standardError);
    EXPECT_DOUBLE_EQ(*count.standardError, 1.0 / 3.0);
    EXPECT_EQ(spikeCountText(count, 1, 3),
              QStringLiteral("Spikes per trial in bins 1\u20133: 0.67 \u00b1 0.33 (mean \u00b1 SEM of 3 trials)"));

    // Bins of 2.5 ms, bins 0 to 2: up to 5 ms. One trial has no standard error.
    const SpikeCountStatistics one = spikeCountInBins(std::vector<SpikeTrain>{{1.0, 4.9, 5.0}}, 0, 2, 2.5);
    EXPECT_EQ(one.mean, 2.0);
    EXPECT_FALSE(one.standardError);
    EXPECT_EQ(spikeCountText(one, 0, 2), QStringLiteral("Spikes per trial in bins 0\u20132: 2 (one trial, no SEM)"));
}

}  // namespace
}  // namespace tessaly

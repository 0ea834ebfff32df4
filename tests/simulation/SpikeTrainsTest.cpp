// Spike trains drawn from rates: their statistics over many trials, and the seeding that makes
// them repeatable.

#include "HandMadePsth.h"
#include "PoissonProcess.h"
#include "Psth.h"
#include "SpikeTrains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tessaly {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A Poisson count with this mean, summed over n trials, lies within this many standard errors
// of n times the mean. Five keep a test of hundreds of bins far from chance failures while a
// rate off by a few percent still fails.
constexpr double StandardErrors = 5.0;

struct RateCase {
    const char* name;
    std::vector<double> ratesPerSecond;
    double binMs;
    int trials;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

std::vector<RateCase> rateCases()
{
    return {
        {"SteadyFast", std::vector<double>(40, 800.0), 1.0, 3000},
        // Zero, negative and NaN rates between positive ones; a rate high enough for several
        // spikes in one bin.
        {"Steps", {0.0, 50.0, -20.0, 400.0, NaN, 6000.0, 10.0, -1e9, 1500.0}, 0.5, 20000},
        {"ShortBins", std::vector<double>(100, 600.0), 0.01, 20000},
    };
}

class PoissonRates : public ::testing::TestWithParam<RateCase> {};

// Counts per bin follow rate x bin duration (rates in spikes per second, bins in ms), their
// variance equals their mean as for a Poisson count, spikes spread evenly inside a bin, and
// bins without a positive rate stay empty.
TEST_P(PoissonRates, CountsPerBinMatchTheRate)
{
    const RateCase& c = GetParam();
    const size_t bins = c.ratesPerSecond.size();
    std::vector<double> sum(bins, 0.0), sumOfSquares(bins, 0.0);
    double offsetSum = 0.0;
    double spikeCount = 0.0;
    for (int trial = 1; trial <= c.trials; ++trial) {
        std::mt19937_64 generator = spikeGenerator(7, trial, SpikeStream::Response);
        const std::vector<double> spikes = drawPoissonSpikes(c.ratesPerSecond, c.binMs, generator);
        std::vector<double> count(bins, 0.0);
        double previous = -1.0;
        for (double t : spikes) {
            ASSERT_GE(t, previous) << "spike times ascend";
            previous = t;
            const auto bin = static_cast<size_t>(std::floor(t / c.binMs));
            ASSERT_LT(bin, bins);
            count[bin] += 1.0;
            offsetSum += t / c.binMs - static_cast<double>(bin);
            spikeCount += 1.0;
        }
        for (size_t j = 0; j < bins; ++j) {
            sum[j] += count[j];
            sumOfSquares[j] += count[j] * count[j];
        }
    }

    const double n = c.trials;
    for (size_t j = 0; j < bins; ++j) {
        SCOPED_TRACE("bin " + std::to_string(j));
        const double rate = c.ratesPerSecond[j];
        if (!(rate > 0.0)) {
            EXPECT_EQ(sum[j], 0.0);
            continue;
        }
        const double mean = rate / 1000.0 * c.binMs;  // expected spikes per trial in this bin
        EXPECT_NEAR(sum[j] / n, mean, StandardErrors * std::sqrt(mean / n));
        // The sample variance of a Poisson count has the variance (mean + 2 mean^2) / n.
        const double variance = (sumOfSquares[j] - sum[j] * sum[j] / n) / (n - 1.0);
        EXPECT_NEAR(variance, mean, StandardErrors * std::sqrt((mean + 2.0 * mean * mean) / n));
    }
    // The place inside a bin is uniform: mean 1/2, variance 1/12.
    ASSERT_GT(spikeCount, 1000.0);
    EXPECT_NEAR(offsetSum / spikeCount, 0.5, StandardErrors * std::sqrt(1.0 / 12.0 / spikeCount));
}

INSTANTIATE_TEST_SUITE_P(SpikeTrains, PoissonRates, ::testing::ValuesIn(rateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using ModelTrains = HandMadePsth;

// The same statistics whatever the clock: at the default 10 ms per time unit and at the 1 ms
// of earlier versions.
class ModelTrainsOnAClock : public HandMadePsth, public ::testing::WithParamInterface<double> {};

INSTANTIATE_TEST_SUITE_P(SpikeTrains, ModelTrainsOnAClock, ::testing::Values(DefaultMsPerUnit, 1.0),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) + "MsPerUnit";
                         });

TEST_P(ModelTrainsOnAClock, DefaultPSTHGivesItsRatePerBin)
{
    computePSTH(*model, view);
    ASSERT_EQ(model->ComputedBinCount, 390);
    const double msPerUnit = GetParam();
    const double timeScale = parameters().TimeScale * msPerUnit;  // a bin's ms
    constexpr int trials = 4000;
    const std::vector<SpikeTrain> trains = drawSpikeTrains(*model, trials, DefaultSpikeSeed, msPerUnit);
    ASSERT_EQ(trains.size(), size_t{trials});
    std::vector<double> count(390, 0.0);
    for (const SpikeTrain& train : trains)
        for (double t : train) {
            const int bin = static_cast<int>(std::floor(t / timeScale));
            ASSERT_GE(bin, 0);
            ASSERT_LT(bin, 390) << "a spike after the computed bins";
            count[static_cast<size_t>(bin)] += 1.0;
        }
    double expectedTotal = 0.0;
    for (int j = 0; j < 390; ++j) {
        const double mean = std::max(0.0, model->PSTHValues[static_cast<size_t>(j)]) / 1000.0 * timeScale;
        expectedTotal += mean;
        EXPECT_NEAR(count[static_cast<size_t>(j)] / trials, mean, StandardErrors * std::sqrt(mean / trials))
            << "bin " << j;
    }
    double total = 0.0;
    for (double c : count)
        total += c;
    EXPECT_NEAR(total / trials, expectedTotal, StandardErrors * std::sqrt(expectedTotal / trials));
    EXPECT_DOUBLE_EQ(expectedSpikesPerTrial(*model, msPerUnit), expectedTotal);
    EXPECT_DOUBLE_EQ(trialDurationMs(*model, msPerUnit), 390 * timeScale);
}

TEST_P(ModelTrainsOnAClock, TrialKDoesNotDependOnTheNumberOfTrials)
{
    computePSTH(*model, view);
    const std::vector<SpikeTrain> three = drawSpikeTrains(*model, 3, 9, GetParam());
    const std::vector<SpikeTrain> thirty = drawSpikeTrains(*model, 30, 9, GetParam());
    const TrialRates rates = trialRatesOf(*model, GetParam());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(thirty[size_t(k - 1)], three[size_t(k - 1)]) << "trial " << k;
        EXPECT_EQ(drawSpikeTrain(rates, k, 9), three[size_t(k - 1)]) << "trial " << k;
    }
}

// What the help texts say of the default clock: the default neuron's first arrival comes 16 ms
// after the stimulus and its flash lasts about 0.6 s.
TEST_F(ModelTrains, TheDefaultClockGivesTheDefaultNeuronARealCellsTimes)
{
    computePSTH(*model, view);
    EXPECT_EQ(std::lround(model->MinimumStimulusDelay * DefaultMsPerUnit), 16);
    EXPECT_NEAR(model->TurnOffTime * DefaultMsPerUnit / 1000.0, 0.6, 0.05);
}

// The clock stretches time alone: at 10 ms per unit a trial lasts ten times as long and holds
// about ten times the spikes of one at 1 ms per unit.
TEST_F(ModelTrains, TheClockScalesDurationAndSpikeCount)
{
    computePSTH(*model, view);
    EXPECT_DOUBLE_EQ(trialDurationMs(*model, 10.0), 10.0 * trialDurationMs(*model, 1.0));
    EXPECT_NEAR(expectedSpikesPerTrial(*model, 10.0), 10.0 * expectedSpikesPerTrial(*model, 1.0),
                1e-9 * expectedSpikesPerTrial(*model, 10.0));
}

TEST_F(ModelTrains, NegativeRatesGiveNoSpikes)
{
    // An OFF response without spontaneous firing: every computed bin at or below 0; the bins
    // after the computed ones do not count, whatever they hold.
    std::vector<double> rates(200);
    for (size_t j = 0; j < rates.size(); ++j)
        rates[j] = -5.0 * static_cast<double>(j % 7);
    setPSTH(rates, 0.5, 1e6);
    for (const SpikeTrain& train : drawSpikeTrains(*model, 100, 3, DefaultMsPerUnit))
        EXPECT_TRUE(train.empty());
    EXPECT_EQ(expectedSpikesPerTrial(*model, DefaultMsPerUnit), 0.0);
}

TEST_F(ModelTrains, TheSeedAloneFixesEachTrial)
{
    setPSTH(std::vector<double>(300, 120.0), 0.3);
    const std::vector<SpikeTrain> five = drawSpikeTrains(*model, 5, 42, DefaultMsPerUnit);
    const std::vector<SpikeTrain> fifty = drawSpikeTrains(*model, 50, 42, DefaultMsPerUnit);
    EXPECT_EQ(drawSpikeTrains(*model, 5, 42, DefaultMsPerUnit), five);
    // Trial k is the same whatever the number of trials drawn with it.
    for (size_t k = 0; k < five.size(); ++k)
        EXPECT_EQ(fifty[k], five[k]) << "trial " << k + 1;
    // Trials differ from each other and from those of another seed (about 11 spikes each: two
    // equal trains would be a fault, not chance).
    const std::vector<SpikeTrain> other = drawSpikeTrains(*model, 5, 43, DefaultMsPerUnit);
    for (size_t k = 0; k < five.size(); ++k) {
        EXPECT_FALSE(five[k].empty());
        EXPECT_NE(other[k], five[k]);
        if (k > 0) {
            EXPECT_NE(five[k], five[k - 1]);
        }
    }
    // Seeds that differ only in their upper 32 bits give other trains too.
    EXPECT_NE(drawSpikeTrains(*model, 1, 42 + (std::uint64_t{1} << 32), DefaultMsPerUnit).front(), five.front());
}

struct ProblemCase {
    const char* name;
    double rate;
    double timeScale;
    double msPerUnit;
    const char* message;  // empty: no problem
};

TEST_F(ModelTrains, RefusesWhatCannotBeDrawn)
{
    const ProblemCase cases[] = {
        {"Default", 30.0, 0.3, DefaultMsPerUnit, ""},
        {"AtTheLimit", 1e5, 1.0, 1.0, ""},  // 1000 bins of 1 ms at 100 spikes per ms
        {"TooFast", 1.1e5, 1.0, 1.0, "The PSTH asks for 1.1e+05 spikes per trial"},
        // The same bins last 10 ms at the default clock: a tenth of the rate is the limit.
        {"AtTheLimitOnTheDefaultClock", 1e4, 1.0, DefaultMsPerUnit, ""},
        {"TooFastOnTheDefaultClock", 1.1e4, 1.0, DefaultMsPerUnit,
         "The PSTH asks for 1.1e+05 spikes per trial"},
        {"Infinite", std::numeric_limits<double>::infinity(), 1.0, 1.0, "spikes per trial"},
        {"ZeroTimeScale", 30.0, 0.0, DefaultMsPerUnit, "The time scale must be greater than 0"},
        {"NaNTimeScale", 30.0, NaN, DefaultMsPerUnit, "The time scale must be greater than 0"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        setPSTH(std::vector<double>(1000, c.rate), c.timeScale);
        const std::optional<std::string> problem = spikeTrainProblem(*model, c.msPerUnit);
        if (*c.message == '\0')
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_TRUE(problem && problem->find(c.message) != std::string::npos)
                << (problem ? *problem : "no problem");
    }
}

}  // namespace
}  // namespace tessaly

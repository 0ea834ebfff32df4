// The trials as clicks: where each trial and its spontaneous lead-in and lead-out stand, and
// the samples a player gets.

#include "HandMadePsth.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessaly {
namespace {

// The cases below count time units as milliseconds, as the clock of earlier versions did.
constexpr double OneMsPerUnit = 1.0;

class SpikeSoundTest : public HandMadePsth {
protected:
    // 200 bins of 0.5 ms: each trial's response lasts 100 ms, its whole part of the sound 700.
    void SetUp() override
    {
        setPSTH(std::vector<double>(200, 80.0), 0.5, 1e6);
        parameters().SpontaneousActivity = 30.0;
    }
};

TEST_F(SpikeSoundTest, EachTrialSitsBetweenItsSpontaneousMargins)
{
    constexpr int trials = 100;
    const SpikeSound sound = spikeSoundClicks(*model, trials, 9, OneMsPerUnit);
    const std::vector<SpikeTrain> responses = drawSpikeTrains(*model, trials, 9, OneMsPerUnit);
    EXPECT_DOUBLE_EQ(sound.durationMs, trials * 700.0);
    EXPECT_TRUE(std::is_sorted(sound.clickTimesMs.begin(), sound.clickTimesMs.end()));

    double before = 0.0, after = 0.0;
    for (int k = 1; k <= trials; ++k) {
        const double start = (k - 1) * 700.0;
        std::vector<double> response;
        for (double t : sound.clickTimesMs) {
            if (t < start || t >= start + 700.0)
                continue;
            if (t < start + 300.0)
                before += 1.0;
            else if (t < start + 400.0)
                response.push_back(t - start - 300.0);
            else
                after += 1.0;
        }
        // The response is the trial the raster and the spike table show.
        const SpikeTrain& train = responses[static_cast<size_t>(k - 1)];
        ASSERT_EQ(response.size(), train.size()) << "trial " << k;
        for (size_t i = 0; i < train.size(); ++i)
            EXPECT_NEAR(response[i], train[i], 1e-9);
    }
    // Spontaneous firing at 30 per second: 9 spikes expected in each 300 ms margin.
    const double expected = trials * 30.0 * 0.3;
    EXPECT_NEAR(before, expected, 5.0 * std::sqrt(expected));
    EXPECT_NEAR(after, expected, 5.0 * std::sqrt(expected));
}

TEST_F(SpikeSoundTest, TrialsDoNotDependOnHowManyFollow)
{
    const SpikeSound three = spikeSoundClicks(*model, 3, 4, OneMsPerUnit);
    const SpikeSound seven = spikeSoundClicks(*model, 7, 4, OneMsPerUnit);
    std::vector<double> firstThree;
    for (double t : seven.clickTimesMs)
        if (t < three.durationMs)
            firstThree.push_back(t);
    EXPECT_EQ(firstThree, three.clickTimesMs);
    EXPECT_NE(spikeSoundClicks(*model, 3, 5, OneMsPerUnit).clickTimesMs, three.clickTimesMs);
}

TEST(ClickWaveform, IsAMillisecondPulseOfHalfTheFullScale)
{
    const auto& click = clickWaveform();
    EXPECT_EQ(click.size(), size_t{44});  // 1 ms at 44.1 kHz
    int largest = 0, positive = 0, negative = 0;
    long sum = 0;
    for (std::int16_t sample : click) {
        EXPECT_NE(sample, 0);
        largest = std::max(largest, std::abs(int{sample}));
        positive += sample > 0;
        negative += sample < 0;
        sum += sample;
    }
    EXPECT_EQ(largest, 16384);
    EXPECT_EQ(positive, 22);  // biphasic, with nothing left over: the sound drifts nowhere
    EXPECT_EQ(negative, 22);
    EXPECT_EQ(sum, 0);
}

TEST(SoundSamples, ClicksStandAtTheirTimesAndOverlapsSaturate)
{
    const auto& click = clickWaveform();
    SpikeSound sound;
    sound.durationMs = 10.0;  // 441 samples
    // One lone click at 1 ms; two 10 samples apart; three at once; one cut by the end.
    const double sample = 1.0 / 44.1;  // ms
    sound.clickTimesMs = {1.0, 3.0, 3.0 + 10 * sample, 6.0, 6.0, 6.0, 10.0 - 20 * sample};
    const std::vector<std::int16_t> samples = soundSamples(sound);
    ASSERT_EQ(samples.size(), size_t{441});

    for (int n = 0; n < 44; ++n) {
        EXPECT_EQ(samples[size_t(44 + n)], click[size_t(n)]) << "lone click, sample " << n;
        const int second = n >= 10 ? click[size_t(n - 10)] : 0;
        EXPECT_EQ(samples[size_t(132 + n)], click[size_t(n)] + second) << "pair, sample " << n;
        // Three clicks at once reach 1.5 times the full scale: held at its ends, never wrapped.
        const int triple = 3 * click[size_t(n)];
        EXPECT_EQ(samples[size_t(265 + n)],
                  std::clamp(triple, int{std::numeric_limits<std::int16_t>::min()},
                             int{std::numeric_limits<std::int16_t>::max()}))
            << "triple, sample " << n;
    }
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 32767);
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -32768);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(samples[size_t(421 + n)], click[size_t(n)]) << "cut click, sample " << n;
    // Silence between the clicks.
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[43], 0);
    EXPECT_EQ(samples[88], 0);
}

TEST_F(SpikeSoundTest, SamplesAreTheClicksAddedUp)
{
    // Dense enough for clicks to overlap and for three at once to saturate now and then.
    parameters().SpontaneousActivity = 300.0;
    setPSTH(std::vector<double>(200, 900.0), 0.5);
    const SpikeSound sound = spikeSoundClicks(*model, 20, 2, OneMsPerUnit);
    const std::vector<std::int16_t> samples = spikeSoundSamples(*model, 20, 2, OneMsPerUnit);

    // The plain way: every click added into a wide sum, then each sum held in range.
    std::vector<std::int64_t> sum(static_cast<size_t>(std::llround(sound.durationMs * 44.1)), 0);
    const auto& click = clickWaveform();
    for (double t : sound.clickTimesMs) {
        const std::int64_t onset = std::llround(t * 44.1);
        for (std::int64_t n = 0; n < 44 && onset + n < std::int64_t(sum.size()); ++n)
            sum[size_t(onset + n)] += click[size_t(n)];
    }
    ASSERT_EQ(samples.size(), sum.size());
    int saturated = 0;
    for (size_t i = 0; i < sum.size(); ++i) {
        ASSERT_EQ(samples[i], std::clamp<std::int64_t>(sum[i], -32768, 32767)) << "sample " << i;
        saturated += sum[i] > 32767 || sum[i] < -32768;
    }
    EXPECT_GT(saturated, 0);
}

TEST_F(SpikeSoundTest, RefusesSoundsTooLongOrTooDense)
{
    struct Case {
        const char* name;
        double timeScale;
        double msPerUnit;
        double spontaneous;
        int trials;
        const char* message;  // empty: the sound can be made
    };
    const Case cases[] = {
        // 1000 bins of 1 ms: 1.6 s a trial.
        {"HundredTrials", 1.0, OneMsPerUnit, 30.0, 100, ""},
        // 1000 bins of 5.4 ms: 6 s a trial, just 10 minutes for 100 trials.
        {"TenMinutes", 5.4, OneMsPerUnit, 30.0, 100, ""},
        {"ElevenMinutes", 6.0, OneMsPerUnit, 30.0, 100, "The sound of 100 trials would last 11.0 minutes"},
        // The same bins of 5.4 and 6 ms at the default clock.
        {"TenMinutesOnTheDefaultClock", 0.54, DefaultMsPerUnit, 30.0, 100, ""},
        {"ElevenMinutesOnTheDefaultClock", 0.6, DefaultMsPerUnit, 30.0, 100,
         "The sound of 100 trials would last 11.0 minutes"},
        {"FewTrialsOfALongResponse", 6.0, OneMsPerUnit, 30.0, 10, ""},
        {"SpontaneousTooDense", 1.0, OneMsPerUnit, 1e9, 1, "The spontaneous activity asks for 6e+08 spikes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPSTH(std::vector<double>(1000, 30.0), c.timeScale);
        parameters().SpontaneousActivity = c.spontaneous;
        const std::optional<std::string> problem = spikeSoundProblem(*model, c.trials, c.msPerUnit);
        if (*c.message == '\0')
            EXPECT_FALSE(problem) << *problem;
        else
            EXPECT_TRUE(problem && problem->find(c.message) != std::string::npos)
                << (problem ? *problem : "no problem");
    }
    // What keeps the trains from being drawn keeps the sound from being made.
    setPSTH(std::vector<double>(10, 30.0), 0.0);
    EXPECT_TRUE(spikeSoundProblem(*model, 1, DefaultMsPerUnit));
}

}  // namespace
}  // namespace tessaly

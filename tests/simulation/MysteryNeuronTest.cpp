// The mystery neuron of the mapping exercise: drawn from a seed, the same on every machine,
// always a field of radius 20 to 200 that the student can map; and the verdict on a guess.

#include "CoreFixture.h"
#include "FieldRadius.h"
#include "LiteralAlgorithm.h"
#include "MysteryGuess.h"
#include "MysteryNeuron.h"
#include "Parameters.h"
#include "Psth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

bool sameNeuron(const MysteryNeuron& a, const MysteryNeuron& b)
{
    return a.seed == b.seed && a.DistanceToSoma == b.DistanceToSoma
        && a.ExponentialDecay == b.ExponentialDecay && a.Parameter1 == b.Parameter1
        && a.Parameter2 == b.Parameter2 && a.radius == b.radius && a.onCentre == b.onCentre;
}

std::vector<std::uint64_t> sampleSeeds()
{
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 0; seed <= 600; ++seed)
        seeds.push_back(seed);
    for (std::uint64_t seed : {999999ull, 1ull << 32, 0x8000000000000000ull, ~0ull})
        seeds.push_back(seed);
    return seeds;
}

TEST(MysteryNeuron, SameSeedGivesTheSameNeuronAndOtherSeedsOtherNeurons)
{
    int differentFromSeedOne = 0;
    const MysteryNeuron first = drawMysteryNeuron(1);
    for (std::uint64_t seed : sampleSeeds()) {
        const MysteryNeuron neuron = drawMysteryNeuron(seed);
        EXPECT_TRUE(sameNeuron(neuron, drawMysteryNeuron(seed))) << seed;
        EXPECT_EQ(neuron.seed, seed);
        differentFromSeedOne += sameNeuron(neuron, first) ? 0 : 1;
    }
    EXPECT_GT(differentFromSeedOne, 550);
}

// A class on mixed machines (and a lecturer's notes from last year) rely on these: the draw
// must not depend on the standard library's distributions, and must not change silently.
TEST(MysteryNeuron, KnownSeedsGiveTheirKnownNeurons)
{
    struct Known {
        std::uint64_t seed;
        double distance, decay, speed, period, radius;
        bool onCentre;
    };
    const Known known[] = {
        {1, 15, 0.005, 25, 7, 131, true},
        {2, 44, 0.005, 9, 12, 128, false},
        {42, 42, 0.018, 9, 8, 80, false},
        {123456, 29, 0.014, 20, 11, 163, true},
    };
    for (const Known& k : known) {
        const MysteryNeuron n = drawMysteryNeuron(k.seed);
        EXPECT_EQ(n.DistanceToSoma, k.distance) << k.seed;
        EXPECT_EQ(n.ExponentialDecay, k.decay) << k.seed;
        EXPECT_EQ(n.Parameter1, k.speed) << k.seed;
        EXPECT_EQ(n.Parameter2, k.period) << k.seed;
        EXPECT_EQ(n.radius, k.radius) << k.seed;
        EXPECT_EQ(n.onCentre, k.onCentre) << k.seed;
    }
}

TEST(MysteryNeuron, EverySeedGivesAMappableFieldOnTheEditorsSteps)
{
    int onCentres = 0;
    const std::vector<std::uint64_t> seeds = sampleSeeds();
    for (std::uint64_t seed : seeds) {
        const MysteryNeuron n = drawMysteryNeuron(seed);
        EXPECT_GE(n.radius, 20.0) << seed;
        EXPECT_LE(n.radius, 200.0) << seed;
        // Whole numbers within the editors' ranges, the attenuation in thousandths.
        EXPECT_TRUE(n.DistanceToSoma >= 1 && n.DistanceToSoma <= 50
                    && n.DistanceToSoma == std::floor(n.DistanceToSoma)) << seed;
        EXPECT_TRUE(n.Parameter1 >= 1 && n.Parameter1 <= 26 && n.Parameter1 == std::floor(n.Parameter1))
            << seed;
        EXPECT_TRUE(n.Parameter2 >= 1 && n.Parameter2 <= 15 && n.Parameter2 == std::floor(n.Parameter2))
            << seed;
        EXPECT_TRUE(n.ExponentialDecay > 0 && n.ExponentialDecay <= 1
                    && std::floor(n.ExponentialDecay * 1000) / 1000 == n.ExponentialDecay) << seed;
        // The surround's far edge keeps a measurable share of its weight.
        EXPECT_LE(n.ExponentialDecay * std::hypot(n.radius, n.DistanceToSoma), 3.0) << seed;
        onCentres += n.onCentre ? 1 : 0;
    }
    // ON and OFF centres come about equally often.
    EXPECT_GT(onCentres, int(seeds.size()) * 4 / 10);
    EXPECT_LT(onCentres, int(seeds.size()) * 6 / 10);
}

// The radius and the centre's colour are what a plain build of the field shows.
TEST(MysteryNeuron, RadiusAndCentreAreThoseOfTheBuiltField)
{
    auto field = std::make_unique<literal::LiteralModel>();
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const MysteryNeuron n = drawMysteryNeuron(seed);
        applyMysteryNeuron(n, field->parameters);
        literal::buildReceptiveField(*field);
        EXPECT_EQ(field->parameters.RadiusOfReceptiveField, n.radius) << seed;
        const literal::Rgb centre = field->receptiveFieldPixel(250, 250);
        EXPECT_EQ(centre.green > 0, n.onCentre) << seed;
        EXPECT_EQ(centre.red > 0, !n.onCentre) << seed;
    }
}

TEST(MysteryNeuron, ApplyingSetsTheFourNeuronParametersAndTheRadiusOnly)
{
    Parameters parameters;
    parameters.RadiusOfStimulus = 77;
    const MysteryNeuron n = drawMysteryNeuron(7);
    applyMysteryNeuron(n, parameters);
    EXPECT_EQ(parameters.DistanceToSoma, n.DistanceToSoma);
    EXPECT_EQ(parameters.ExponentialDecay, n.ExponentialDecay);
    EXPECT_EQ(parameters.Parameter1, n.Parameter1);
    EXPECT_EQ(parameters.Parameter2, n.Parameter2);
    EXPECT_EQ(parameters.RadiusOfReceptiveField, n.radius);
    EXPECT_EQ(parameters.RadiusOfStimulus, 77);
}

TEST(MysteryNeuron, FreshSeedsCanBeReadOutToAClass)
{
    for (int i = 0; i < 50; ++i) {
        const std::uint64_t seed = freshMysterySeed();
        EXPECT_GE(seed, 1u);
        EXPECT_LE(seed, 999999u);
    }
}

struct GuessCase {
    const char* name;
    MysteryGuess guess;
    double trueRadius;
    bool trueOnCentre;
    const char* text;
    double closeness;
};

class MysteryGuessVerdict : public testing::TestWithParam<GuessCase> {};

TEST_P(MysteryGuessVerdict, SaysHowCloseTheGuessWas)
{
    const GuessCase& c = GetParam();
    const GuessVerdict verdict = judgeGuess(c.guess, c.trueRadius, c.trueOnCentre);
    EXPECT_EQ(verdict.text, c.text);
    EXPECT_NEAR(verdict.closeness, c.closeness, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MysteryGuessVerdict,
    testing::Values(
        // 12 / 102 = 11.8 %
        GuessCase{"Below", {90, true}, 102, true,
                  "Your radius 90 is 12 % below the true 102; the centre is ON, as you said.",
                  1 - 12.0 / 102},
        GuessCase{"AboveWithTheWrongCentre", {150, true}, 120, false,
                  "Your radius 150 is 25 % above the true 120; the centre is OFF, not ON as you said.",
                  0.75 * 0.5},
        GuessCase{"Exact", {64, false}, 64, false,
                  "Your radius 64 matches the true 64; the centre is OFF, as you said.", 1.0},
        // 0.4 % off rounds to no per cent at all.
        GuessCase{"WithinHalfAPerCent", {100.4, true}, 100, true,
                  "Your radius 100.4 matches the true 100; the centre is ON, as you said.",
                  1 - 0.004},
        GuessCase{"TwiceTooLarge", {90, false}, 40, true,
                  "Your radius 90 is 125 % above the true 40; the centre is ON, not OFF as you said.",
                  0.0},
        GuessCase{"Zero", {0, true}, 50, true,
                  "Your radius 0 is 100 % below the true 50; the centre is ON, as you said.", 0.0}),
    [](const testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.name); });

// Every neuron the exercise draws can be solved with the window's tools: its distance to soma
// is at least 1 (at 0 the centre pixel's delay is 0 and takes no part, so a centred spot "does
// not cover" the field), its radius is one the guess can name, and a small centred spot of
// light, inside the centre zone, moves the PSTH the way the centre's sign says: above the
// spontaneous rate for an ON centre, below it for an OFF one.
using MysterySolvable = CoreTest;

TEST_F(MysterySolvable, ASmallCentredSpotRevealsTheCentreOfEveryDrawnNeuron)
{
    constexpr double SmallSpot = 5.0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const MysteryNeuron n = drawMysteryNeuron(seed);
        EXPECT_GE(n.DistanceToSoma, 1.0);
        EXPECT_GE(n.radius, 1.0);    // the guess dialog's range
        EXPECT_LE(n.radius, 500.0);
        const FieldZones zones = receptiveFieldZones(n.DistanceToSoma, n.Parameter1, n.Parameter2);
        EXPECT_GT(zones.centreRadius, SmallSpot) << "the spot lies inside the centre zone";

        parameters() = DefaultParameters;
        applyMysteryNeuron(n, parameters());
        parameters().RadiusOfStimulus = SmallSpot;
        parameters().StimulusXOffset = 0.0;
        parameters().StimulusYOffset = 0.0;
        view.messages.clear();
        computePSTH(*model, view);
        EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join(u'\n').toStdString();
        const auto first = model->PSTHValues.begin();
        const auto last = first + model->ComputedBinCount;
        ASSERT_GT(model->ComputedBinCount, 1);
        const double spontaneous = parameters().SpontaneousActivity;
        if (n.onCentre)
            EXPECT_GT(*std::max_element(first, last), spontaneous);
        else
            EXPECT_LT(*std::min_element(first, last), spontaneous);
    }
}

TEST(MysteryNeuron, AnswerLineHoldsTheHiddenValuesAndTheCentre)
{
    const MysteryNeuron n = drawMysteryNeuron(42);
    EXPECT_EQ(mysteryAnswerHeader(),
              "Seed\tDistanceToSoma\tExponentialDecay\tParameter1\tParameter2\t"
              "RadiusOfReceptiveField\tCentre\n");
    EXPECT_EQ(mysteryAnswerLine(n), "42\t42\t0.018\t9\t8\t80\tOFF\n");
}

}  // namespace
}  // namespace tessaly

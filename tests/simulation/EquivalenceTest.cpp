// The optimised core against the plain reference implementation: same numbers, same pictures,
// on a table of parameter sets that reach every path of the computations (cached and fresh
// neurons, both delay orders, both drawing paths, NaN and empty results).

#include "Experiment.h"
#include "LiteralAlgorithm.h"
#include "Model.h"
#include "Psth.h"
#include "RecordingView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <ostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using literal::LiteralModel;

// Used only by closeValue, and scaled by the larger magnitude of the pair: for 100 and 100 + 1e-7
// the gap 1e-7 is at most 1e-9 × 100, so the two count as equal.
constexpr double RelativeTolerance = 1e-9;

// Exact equality, except that a NaN matches a NaN, which == alone never gives; every array but the
// PSTH and experiment values must pass this.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool closeValue(double a, double b)
{
    // Checked first so that NaN pairs and equal infinities pass; for them a - b is NaN, and the
    // tolerance test below would fail.
    if (sameValue(a, b))
        return true;
    // With one side exactly 0 the scale is the other side's magnitude and the gap equals it, so
    // only an exact 0 matches 0.
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= RelativeTolerance * scale;
}

// Compares two arrays entry by entry and names the first few entries that differ.
::testing::AssertionResult arraysMatch(std::span<const double> core,
                                       std::span<const double> reference,
                                       const std::function<bool(double, double)>& equal)
{
    // The size check comes first, because the loop below indexes both spans with the core's size.
    if (core.size() != reference.size())
        return ::testing::AssertionFailure() << "sizes " << core.size() << " and " << reference.size();
    std::ostringstream differences;
    // Seventeen significant digits, so two doubles a last bit apart print as different numbers in
    // the failure message.
    differences.precision(17);
    int count = 0;
    for (size_t i = 0; i < core.size(); ++i) {
        if (equal(core[i], reference[i]))
            continue;
        // Every difference is counted, but only the first five are listed, which keeps the message
        // short when a whole array is off.
        if (++count <= 5)
            differences << "\n  [" << i << "] core " << core[i] << ", literal " << reference[i];
    }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " entries differ:" << differences.str();
}

// A bitmap against the reference picture, pixel by pixel.
::testing::AssertionResult pictureMatches(const QImage& bitmap,
                                          const std::function<literal::Rgb(int, int)>& expected)
{
    // Checked before the pixel loop, which reads every position of the full field size from the
    // bitmap.
    if (bitmap.width() != Model::FieldWidth || bitmap.height() != Model::FieldHeight)
        return ::testing::AssertionFailure() << "bitmap is " << bitmap.width() << " x " << bitmap.height();
    std::ostringstream differences;
    int count = 0;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        for (int x = 0; x < Model::FieldWidth; ++x) {
            const QRgb got = bitmap.pixel(x, y);
            const literal::Rgb want = expected(x, y);
            // Only red, green and blue are compared; the alpha channel takes no part.
            if (qRed(got) == want.red && qGreen(got) == want.green && qBlue(got) == want.blue)
                continue;
            if (++count <= 5)
                differences << "\n  (" << x << ", " << y << ") core (" << qRed(got) << ", "
                            << qGreen(got) << ", " << qBlue(got) << "), literal ("
                            << int(want.red) << ", " << int(want.green) << ", " << int(want.blue) << ")";
        }
    }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

// What one run takes from a scenario; the graphics engine goes only to the core, so both drawing
// paths must yield the same reference picture.
struct Inputs {
    Parameters parameters;
    double rotationDegrees = 0.0;
    int graphicsEngine = DefaultGraphicsEngine;
};

// Overwrites all parameters and the rotation, but leaves whatever the core derived earlier, which
// the sequence test relies on to exercise reuse.
void applyTo(Model& model, const Inputs& inputs)
{
    model.parameters = inputs.parameters;
    // Both models get their radians from the same conversion function, so the two rotations are
    // identical bit for bit.
    model.StimulusRotationRadians = literal::rotationRadians(inputs.rotationDegrees);
    model.GraphicsEngine = inputs.graphicsEngine;
}

// A new reference on every call, so the reference never carries state from one computation into
// the next.
std::unique_ptr<LiteralModel> literalPSTH(const Inputs& inputs)
{
    auto reference = std::make_unique<LiteralModel>();
    reference->parameters = inputs.parameters;
    reference->StimulusRotationRadians = literal::rotationRadians(inputs.rotationDegrees);
    literal::computePSTH(*reference);
    return reference;
}

// Everything a PSTH computation leaves behind, core against reference.
void expectSameResult(const Model& core, const RecordingView& view, const LiteralModel& reference)
{
    // The core's own parameters, since the computation writes the field radius and the PSTH range
    // maximum back into them, as the reference does into its own.
    const Parameters& p = core.parameters;
    EXPECT_PRED2(sameValue, p.RadiusOfReceptiveField, reference.parameters.RadiusOfReceptiveField);
    EXPECT_PRED2(sameValue, core.MaximumArrivalDelay, reference.MaximumArrivalDelay);
    EXPECT_PRED2(sameValue, core.TurnOffTime, reference.TurnOffTime);
    EXPECT_PRED2(sameValue, core.ResponseDuration, reference.ResponseDuration);
    EXPECT_PRED2(sameValue, core.MinimumStimulusDelay, reference.MinimumStimulusDelay);
    // Integer results are compared exactly.
    EXPECT_EQ(p.turn_off_signal_PSTH_response, reference.parameters.turn_off_signal_PSTH_response);
    EXPECT_EQ(core.ComputedBinCount, reference.ComputedBinCount);
    EXPECT_EQ(core.FirstInsideIndex, reference.FirstInsideIndex);

    // Only the PSTH gets the relative tolerance; the maps, profiles, path lengths and weights must
    // match exactly, NaN with NaN.
    EXPECT_TRUE(arraysMatch(core.PSTHValues, reference.PSTHValues, closeValue)) << "PSTHValues";
    EXPECT_TRUE(arraysMatch(core.StimulusMap, reference.StimulusMap, sameValue)) << "StimulusMap";
    EXPECT_TRUE(arraysMatch(core.RadialProfile, reference.RadialProfile, sameValue)) << "RadialProfile";
    EXPECT_TRUE(arraysMatch(core.PathLength, reference.PathLength, sameValue)) << "PathLength";
    EXPECT_TRUE(arraysMatch(core.PrimaryWeight, reference.PrimaryWeight, sameValue)) << "PrimaryWeight";
    EXPECT_TRUE(arraysMatch(core.SecondaryWeight, reference.SecondaryWeight, sameValue))
        << "SecondaryWeight";

    // The reference sorted its delays in place; the core keeps them in pixel order beside a
    // sorted copy. Each sorted delay belongs to the pixel the reference's order names.
    std::vector<double> corePixelDelays(reference.ArrivalDelay.size());
    // Entry k is the core's delay for the pixel that the reference placed k-th; if the reference's
    // DelayOrder[0] is 7, its smallest delay must equal core.ArrivalDelay[7]. This holds however
    // ties were ordered.
    for (size_t k = 0; k < corePixelDelays.size(); ++k)
        corePixelDelays[k] = core.ArrivalDelay[static_cast<size_t>(reference.DelayOrder[k])];
    EXPECT_TRUE(arraysMatch(corePixelDelays, reference.ArrivalDelay, sameValue))
        << "ArrivalDelay of the pixels in delay order";
    // Equal delays may come in another order, but the sorted sequence is the same, unless
    // a NaN (whose place no comparison fixes) is among them.
    const bool anyNaN = std::any_of(reference.ArrivalDelay.begin(), reference.ArrivalDelay.end(),
                                    [](double d) { return std::isnan(d); });
    // With a NaN among the delays the two sorted sequences may legitimately differ, so only the
    // per-pixel check above applies.
    if (!anyNaN) {
        EXPECT_TRUE(arraysMatch(core.SortedArrivalDelay, reference.ArrivalDelay, sameValue))
            << "sorted delays";
    }

    // Each bitmap pixel is checked against the colour the reference computes for that position.
    EXPECT_TRUE(pictureMatches(core.ReceptiveFieldBitmap,
                               [&](int x, int y) { return reference.receptiveFieldPixel(x, y); }))
        << "ReceptiveFieldBitmap";
    EXPECT_TRUE(pictureMatches(core.StimulusBitmap,
                               [&](int x, int y) { return reference.stimulusPixel(x, y); }))
        << "StimulusBitmap";

    // The core must report the coverage message exactly as many times as the reference counted it.
    EXPECT_EQ(view.reported(stimulusDoesNotCoverMessage()), reference.coverageMessages);
    EXPECT_EQ(view.lastRangeMaximum, reference.parameters.turn_off_signal_PSTH_response);
    // ASSERT rather than EXPECT: it ends the check before the empty optional would be dereferenced
    // on the next line.
    ASSERT_TRUE(view.lastRadius.has_value());
    EXPECT_PRED2(sameValue, *view.lastRadius, reference.parameters.RadiusOfReceptiveField);
}

// --- One computation from a fresh model, for a table of parameter sets ----------------------

struct Scenario {
    // Shows in test names through PrintTo and the name generator below.
    std::string name;
    // Applied to default Inputs, so each scenario states only what differs from the defaults.
    std::function<void(Inputs&)> change;
    // When false, the test expects exactly one coverage message and every PSTH bin at the
    // spontaneous activity.
    bool covers = true;  // whether a stimulated pixel lies inside the field
};

// Found by googletest through argument-dependent lookup, so a failing case prints its name instead
// of the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// The engine is set after the change runs, so it always comes from the second test parameter and
// never from the scenario.
Inputs inputsOf(const Scenario& scenario, int graphicsEngine)
{
    Inputs inputs;
    scenario.change(inputs);
    inputs.graphicsEngine = graphicsEngine;
    return inputs;
}

const std::vector<Scenario>& scenarios()
{
    // Built once on first call; ValuesIn reads it when the suite is instantiated.
    static const std::vector<Scenario> table{
        {"Defaults", [](Inputs&) {}},
        {"GratingRotated30Degrees",
         [](Inputs& in) {
             in.parameters.StimulusType = GratingStimulus;
             in.parameters.RadiusOfStimulus = 12.0;
             in.parameters.StimulusRotationAngle = 30.0;
             in.rotationDegrees = 30.0;
         }},
        {"GratingInverted",
         [](Inputs& in) {
             in.parameters.StimulusType = GratingStimulus;
             in.parameters.InvertedStimulus = 1;
             in.parameters.StimulusXOffset = -17.0;
         }},
        {"GratingOfZeroWidth",
         [](Inputs& in) {
             in.parameters.StimulusType = GratingStimulus;
             in.parameters.RadiusOfStimulus = 0.0;
         }},
        {"InvertedSpot", [](Inputs& in) { in.parameters.InvertedStimulus = 1; }},
        {"FractionalOffsets",
         [](Inputs& in) {
             in.parameters.StimulusXOffset = 0.7;
             in.parameters.StimulusYOffset = -0.3;
             in.parameters.RadiusOfStimulus = 20.5;
         }},
        // omega * D = 2 pi 60 / 143, between pi/2 and 3 pi/2: an OFF centre, radius 169.
        {"OffCentreField", [](Inputs& in) { in.parameters.DistanceToSoma = 60.0; }},
        {"DistanceToSomaZero", [](Inputs& in) { in.parameters.DistanceToSoma = 0.0; }},
        {"SpotFarOff",
         [](Inputs& in) {
             in.parameters.RadiusOfStimulus = 10.0;
             in.parameters.StimulusXOffset = 200.0;
             in.parameters.StimulusYOffset = 200.0;
         },
         false},
        {"TinyTimeScaleOnLargeField",
         [](Inputs& in) {
             in.parameters.DistanceToSoma = 0.0;
             in.parameters.Parameter1 = 22.0;
             in.parameters.Parameter2 = 15.0;
             in.parameters.RadiusOfStimulus = 200.0;
             in.parameters.StimulusYOffset = 0.0;
             in.parameters.TimeScale = 0.001;
         }},
        {"TimeScaleTooLargeForAnyBin", [](Inputs& in) { in.parameters.TimeScale = 100.0; }},
        {"OddTimeScale", [](Inputs& in) { in.parameters.TimeScale = 0.07; }},
        {"Parameter1Zero", [](Inputs& in) { in.parameters.Parameter1 = 0.0; }},
        {"Parameter2Zero", [](Inputs& in) { in.parameters.Parameter2 = 0.0; }},
        {"BothParametersZero",
         [](Inputs& in) {
             in.parameters.Parameter1 = 0.0;
             in.parameters.Parameter2 = 0.0;
         }},
        // The centre's delay is 0 / 0.
        {"Parameter1ZeroAtSoma",
         [](Inputs& in) {
             in.parameters.Parameter1 = 0.0;
             in.parameters.DistanceToSoma = 0.0;
         },
         false},
        // Negative delays: the delay order no longer follows the distance.
        {"NegativeSpeed", [](Inputs& in) { in.parameters.Parameter1 = -11.0; }, false},
        {"SpotOfRadiusZero",
         [](Inputs& in) {
             in.parameters.RadiusOfStimulus = 0.0;
             in.parameters.StimulusYOffset = 0.0;
         }},
        // Only the centre pixel is stimulated, and its delay is 0.
        {"SpotOfRadiusZeroAtSoma",
         [](Inputs& in) {
             in.parameters.RadiusOfStimulus = 0.0;
             in.parameters.StimulusYOffset = 0.0;
             in.parameters.DistanceToSoma = 0.0;
         },
         false},
    };
    // Nineteen scenarios, each run with both engines below.
    return table;
}

class EquivalenceTest : public ::testing::TestWithParam<std::tuple<Scenario, int>> {};

TEST_P(EquivalenceTest, ComputePSTHMatchesTheLiteralAlgorithm)
{
    // The tuple holds a scenario and a graphics engine, as Combine below produces them.
    const auto& [scenario, graphicsEngine] = GetParam();
    const Inputs inputs = inputsOf(scenario, graphicsEngine);

    auto core = std::make_unique<Model>();
    applyTo(*core, inputs);
    RecordingView view;
    // Only the core reports to a view; the reference keeps its own message count, which
    // expectSameResult compares with the view's.
    computePSTH(*core, view);

    const auto reference = literalPSTH(inputs);
    expectSameResult(*core, view, *reference);

    // Checked beyond expectSameResult, so a scenario whose covers flag is wrong fails even when
    // the core and the reference agree.
    const int coverMessages = view.reported(stimulusDoesNotCoverMessage());
    EXPECT_EQ(coverMessages, scenario.covers ? 0 : 1);
    if (!scenario.covers) {
        // ASSERT stops at the first bin that is off instead of reporting every one.
        for (double value : core->PSTHValues)
            ASSERT_EQ(value, inputs.parameters.SpontaneousActivity);
    }
}

// The cross product of all scenarios with both drawing engines: 19 × 2 = 38 test cases.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, EquivalenceTest,
    ::testing::Combine(::testing::ValuesIn(scenarios()),
                       ::testing::Values(DefaultGraphicsEngine, CanvasGraphicsEngine)),
    [](const ::testing::TestParamInfo<EquivalenceTest::ParamType>& info) {
        // Appends the engine's integer value, so the two runs of a scenario get distinct names.
        return std::get<0>(info.param).name + "_Engine" + std::to_string(std::get<1>(info.param));
    });

// --- A sequence of changes on one model: what the core reuses must still be right -----------

struct Step {
    std::string what;
    std::function<void(Inputs&)> change;
};

// Changes pile up: each step edits the inputs left by the step before, so "inverted grating" still
// carries the 30-degree rotation, and "spot again, canvas path" must reset the stimulus type and
// the inversion.
TEST(EquivalenceSequenceTest, EveryComputationAfterAChangeMatchesAFreshLiteralOne)
{
    const std::vector<Step> steps{
        {"defaults", [](Inputs&) {}},
        {"larger spot", [](Inputs& in) { in.parameters.RadiusOfStimulus = 50.0; }},
        {"spot moved",
         [](Inputs& in) {
             in.parameters.StimulusXOffset = -40.0;
             in.parameters.StimulusYOffset = 10.0;
         }},
        {"rotated grating",
         [](Inputs& in) {
             in.parameters.StimulusType = GratingStimulus;
             in.parameters.StimulusRotationAngle = 30.0;
             in.rotationDegrees = 30.0;
         }},
        {"inverted grating", [](Inputs& in) { in.parameters.InvertedStimulus = 1; }},
        {"finer time scale", [](Inputs& in) { in.parameters.TimeScale = 0.05; }},
        {"other spontaneous activity", [](Inputs& in) { in.parameters.SpontaneousActivity = 5.0; }},
        {"neuron: Parameter2 15", [](Inputs& in) { in.parameters.Parameter2 = 15.0; }},
        {"neuron: ExponentialDecay 0.1", [](Inputs& in) { in.parameters.ExponentialDecay = 0.1; }},
        {"neuron: Parameter2 back to 13", [](Inputs& in) { in.parameters.Parameter2 = 13.0; }},
        {"canvas drawing path", [](Inputs& in) { in.graphicsEngine = CanvasGraphicsEngine; }},
        {"spot again, canvas path",
         [](Inputs& in) {
             in.parameters.StimulusType = CircularStimulus;
             in.parameters.InvertedStimulus = 0;
         }},
        {"neuron: Parameter1 0", [](Inputs& in) { in.parameters.Parameter1 = 0.0; }},
        {"neuron: Parameter1 11", [](Inputs& in) { in.parameters.Parameter1 = 11.0; }},
        {"direct drawing path", [](Inputs& in) { in.graphicsEngine = DefaultGraphicsEngine; }},
        {"neuron: DistanceToSoma 0", [](Inputs& in) { in.parameters.DistanceToSoma = 0.0; }},
        {"spot far off",
         [](Inputs& in) {
             in.parameters.StimulusXOffset = 220.0;
             in.parameters.StimulusYOffset = -220.0;
             in.parameters.RadiusOfStimulus = 5.0;
         }},
        {"spot centred", [](Inputs& in) {
             in.parameters.StimulusXOffset = 0.0;
             in.parameters.StimulusYOffset = 0.0;
         }},
        {"neuron: DistanceToSoma 18", [](Inputs& in) { in.parameters.DistanceToSoma = 18.0; }},
    };

    // One core model for all steps, so anything it caches from an earlier step must still give the
    // result a fresh reference computes.
    auto core = std::make_unique<Model>();
    Inputs inputs;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(inputs);
        applyTo(*core, inputs);
        // A new view on each step, so the counts in expectSameResult cover that step's computation
        // only.
        RecordingView view;
        computePSTH(*core, view);
        // The reference starts fresh every time; any difference therefore comes from what the core
        // carried over.
        const auto reference = literalPSTH(inputs);
        expectSameResult(*core, view, *reference);
    }
}

// --- The variable-radius experiment ---------------------------------------------------------

struct ExperimentScenario {
    std::string name;
    std::function<void(Parameters&)> change;
};

void PrintTo(const ExperimentScenario& scenario, std::ostream* out) { *out << scenario.name; }

class EquivalenceExperimentTest : public ::testing::TestWithParam<ExperimentScenario> {};

TEST_P(EquivalenceExperimentTest, SweepMatchesTheLiteralSweep)
{
    Parameters parameters;
    // Applied to default parameters, as in the table of scenarios.
    GetParam().change(parameters);

    auto core = std::make_unique<Model>();
    core->parameters = parameters;
    RecordingView view;
    // The radius bar is tied to the core model, which the experiment drives through it.
    HeadlessRadiusBar radiusBar(*core);
    runVariableRadiusExperiment(*core, view, radiusBar);

    auto reference = std::make_unique<LiteralModel>();
    reference->parameters = parameters;
    literal::runVariableRadiusExperiment(*reference);

    // The sweep's values get the relative tolerance, as the PSTH does.
    EXPECT_TRUE(arraysMatch(core->ExperimentValues, reference->ExperimentValues, closeValue));
    EXPECT_TRUE(arraysMatch(core->PSTHValues, reference->PSTHValues, closeValue))
        << "PSTH of the last radius";
    EXPECT_EQ(core->ExperimentIndex, reference->ExperimentIndex);
    // Both models must leave the stimulus radius at the same value once the sweep ends.
    EXPECT_EQ(core->parameters.RadiusOfStimulus, reference->parameters.RadiusOfStimulus);
    EXPECT_EQ(core->parameters.RadiusOfReceptiveField, reference->parameters.RadiusOfReceptiveField);
    EXPECT_TRUE(core->PSTHDisplayEnabled);
    EXPECT_EQ(view.reported(stimulusDoesNotCoverMessage()), reference->coverageMessages);
    // The experiment page is shown once, and the view counts no PSTH computation.
    EXPECT_EQ(view.shown(Page::Experiment), 1);
    EXPECT_EQ(view.psthComputations, 0) << "experiment mode draws no PSTH";
}

// Three sweeps: the defaults, a small field with an averaging range given end before begin, and a
// grating with a far end to the averaging range.
INSTANTIATE_TEST_SUITE_P(
    Experiments, EquivalenceExperimentTest,
    ::testing::Values(
        ExperimentScenario{"Defaults", [](Parameters&) {}},
        // Radius 23; at radius 0 only the centre pixel, of delay 0, is stimulated. The
        // averaging range is given end before begin.
        ExperimentScenario{"SmallFieldWithoutSomaDistance",
                           [](Parameters& p) {
                               p.DistanceToSoma = 0.0;
                               p.Parameter1 = 5.0;
                               p.Parameter2 = 6.0;
                               p.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 40;
                               p.end_PSTH_circular_stimulus_of_variable_radius_experiment = 10;
                           }},
        ExperimentScenario{"SmallFieldGrating",
                           [](Parameters& p) {
                               p.Parameter1 = 5.0;
                               p.Parameter2 = 6.0;
                               p.StimulusType = GratingStimulus;
                               p.end_PSTH_circular_stimulus_of_variable_radius_experiment = 1000;
                           }}),
    [](const ::testing::TestParamInfo<ExperimentScenario>& info) { return info.param.name; });

}  // namespace
}  // namespace tessaly

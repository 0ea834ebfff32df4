// Every point of a protocol against one PSTH of its stimulus computed from scratch, and the
// area summation against the variable-radius experiment, on neurons that reach each path: the
// default ON centre, an OFF centre, and a field that almost fills the view (spots and gratings
// clipped at its edge).

#include "AveragedResponse.h"
#include "Experiment.h"
#include "HeadlessView.h"
#include "LabWindow.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "Protocol.h"
#include "Psth.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

struct Neuron {
    std::string name;
    void (*setUp)(Parameters&);
};

const std::vector<Neuron>& neurons()
{
    static const std::vector<Neuron> table{
        {"OnCentre", [](Parameters&) {}},
        // omega * D between pi/2 and 3 pi/2: an OFF centre, field radius 169.
        {"OffCentre", [](Parameters& p) { p.DistanceToSoma = 60.0; }},
        // Field radius 248: the scan's spots and the gratings reach the view's edge.
        {"FieldAtViewEdge",
         [](Parameters& p) {
             p.DistanceToSoma = 0.0;
             p.Parameter1 = 22.0;
             p.Parameter2 = 15.0;
         }},
        // An averaging range that starts late, at a time scale that is no round number.
        {"OddTimeScaleLateRange",
         [](Parameters& p) {
             p.TimeScale = 0.07;
             p.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 40;
             p.end_PSTH_circular_stimulus_of_variable_radius_experiment = 300;
         }},
    };
    return table;
}

struct ProtocolCase {
    std::string name;
    ProtocolSettings settings;
};

const std::vector<ProtocolCase>& protocolCases()
{
    static const std::vector<ProtocolCase> table{
        {"AreaSummation", {Protocol::AreaSummation}},
        {"Annulus", {Protocol::Annulus}},
        {"PositionScanHorizontal", {Protocol::PositionScan}},
        {"PositionScanAt30DegreesSpot5",
         {.protocol = Protocol::PositionScan, .spotSize = 5.0, .angleDegrees = 30.0}},
        {"PositionScanVertical", {.protocol = Protocol::PositionScan, .angleDegrees = 90.0}},
        {"SpatialFrequency", {Protocol::SpatialFrequency}},
        {"Orientation", {.protocol = Protocol::Orientation, .gratingSize = 12.0}},
        {"OrientationInSteps15", {.protocol = Protocol::Orientation, .stepDegrees = 15.0}},
        {"AnnulusOwnRange", {.protocol = Protocol::Annulus, .range = SweepRange{3.0, 40.0, 7.0}}},
    };
    return table;
}

// One PSTH of the point's stimulus on a new model, averaged over the range.
double singleRun(const Parameters& parameters)
{
    auto model = std::make_unique<ModelState>();
    ModelState& fresh = *model;
    fresh.parameters = parameters;
    fresh.StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    QuietView view;
    computePSTH(fresh, view);
    return labMeanOf(fresh.PSTHValues, labWindowOf(fresh).bins).rate;
}

using ProtocolRows = testing::TestWithParam<std::tuple<Neuron, ProtocolCase>>;

TEST_P(ProtocolRows, EachPointEqualsASingleRunOfItsStimulus)
{
    const auto& [neuron, protocolCase] = GetParam();
    auto model = std::make_unique<ModelState>();
    neuron.setUp(model->parameters);
    const Parameters before = model->parameters;
    const ProtocolCurve curve = runProtocol(*model, protocolCase.settings);
    ASSERT_TRUE(curve.complete);
    const std::vector<double> values = protocolValues(*model, protocolCase.settings);
    ASSERT_EQ(curve.points.size(), values.size());
    ASSERT_GE(values.size(), 5u);

    // The model's stimulus parameters come back; the derived field radius is the build's.
    EXPECT_EQ(model->parameters.RadiusOfStimulus, before.RadiusOfStimulus);
    EXPECT_EQ(model->parameters.StimulusYOffset, before.StimulusYOffset);
    EXPECT_EQ(model->parameters.StimulusType, before.StimulusType);

    // About a dozen points from first to last: each fresh run rebuilds the whole neuron.
    const size_t stride = std::max<size_t>(1, values.size() / 12);
    for (size_t i = 0; i < values.size(); i = (i + stride < values.size() || i + 1 == values.size())
                                                  ? i + stride
                                                  : values.size() - 1) {
        EXPECT_EQ(curve.points[i].value, values[i]);
        const Parameters stimulus = protocolStimulus(before, protocolCase.settings, values[i]);
        EXPECT_EQ(curve.points[i].response, singleRun(stimulus)) << "point " << i << ", value " << values[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, ProtocolRows,
                         testing::Combine(testing::ValuesIn(neurons()), testing::ValuesIn(protocolCases())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

using AreaSummationRows = testing::TestWithParam<Neuron>;

TEST_P(AreaSummationRows, EqualsTheVariableRadiusExperiment)
{
    // The lab window set to the experiment's averaging range: the plain means are its points.
    auto model = std::make_unique<ModelState>();
    GetParam().setUp(model->parameters);
    const Parameters& p = model->parameters;
    const ProtocolSettings settings{
        .window = TimeWindow{p.begin_PSTH_circular_stimulus_of_variable_radius_experiment * p.TimeScale,
                             p.end_PSTH_circular_stimulus_of_variable_radius_experiment * p.TimeScale}};
    const ProtocolCurve curve = runProtocol(*model, settings);

    auto experiment = std::make_unique<ModelState>();
    GetParam().setUp(experiment->parameters);
    QuietView view;
    HeadlessRadiusBar bar(*experiment);
    runVariableRadiusExperiment(*experiment, view, bar);

    ASSERT_EQ(curve.points.size(), static_cast<size_t>(experiment->ExperimentIndex));
    for (size_t r = 0; r < curve.points.size(); ++r) {
        EXPECT_EQ(curve.points[r].value, static_cast<double>(r));
        EXPECT_EQ(curve.points[r].responseRaw, experiment->ExperimentValues[r]) << "radius " << r;
        // Each bin rectified before averaging: never below the rectified mean.
        EXPECT_GE(curve.points[r].response, std::max(0.0, experiment->ExperimentValues[r])) << "radius " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, AreaSummationRows, testing::ValuesIn(neurons()),
                         [](const auto& info) { return info.param.name; });

// All radii in one pass against one radius at a time (each point tested above against a single
// run), for a spot and an inverted spot, whole bin for bin sums included.
TEST_P(AreaSummationRows, AllRadiiInOnePassEqualEachRadiusAlone)
{
    for (const bool inverted : {false, true}) {
        auto model = std::make_unique<ModelState>();
        GetParam().setUp(model->parameters);
        model->parameters.InvertedStimulus = inverted ? 1 : 0;
        const ProtocolCurve curve = runProtocol(*model, {Protocol::AreaSummation});
        const std::vector<double> radii = protocolValues(*model, {Protocol::AreaSummation});
        QuietView view;
        computePSTH(*model, view);
        const std::optional<std::vector<LabMean>> rates =
            centredSpotResponsesFromOrder(*model, inverted, radii, curve.window.bins);
        ASSERT_TRUE(rates.has_value());
        ASSERT_EQ(rates->size(), curve.points.size());
        for (size_t r = 0; r < rates->size(); ++r) {
            EXPECT_EQ((*rates)[r].rate, curve.points[r].response) << (inverted ? "inverted, " : "") << "radius " << r;
            EXPECT_EQ((*rates)[r].raw, curve.points[r].responseRaw) << (inverted ? "inverted, " : "") << "radius " << r;
        }
    }
}

// A negative speed: delays do not ascend with the distance, and every point is a whole PSTH.
TEST(ProtocolSweep, PointsEqualSingleRunsWhenDelaysDoNotAscend)
{
    auto model = std::make_unique<ModelState>();
    model->parameters.Parameter1 = -11.0;
    const ProtocolSettings settings{.protocol = Protocol::Annulus, .range = SweepRange{0.0, 30.0, 15.0}};
    const ProtocolCurve curve = runProtocol(*model, settings);
    ASSERT_EQ(curve.points.size(), 3u);
    for (const ProtocolPoint& point : curve.points)
        EXPECT_EQ(point.response, singleRun(protocolStimulus(model->parameters, settings, point.value)));
}

TEST(ProtocolSweep, StopsWhenProgressSaysSoAndReportsEachPoint)
{
    auto model = std::make_unique<ModelState>();
    std::vector<int> done;
    int total = 0;
    const ProtocolCurve curve = runProtocol(*model, {Protocol::Annulus}, [&](int count, int all) {
        done.push_back(count);
        total = all;
        return count < 4;
    });
    EXPECT_FALSE(curve.complete);
    EXPECT_EQ(curve.points.size(), 4u);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(total, 106);  // inner radii 0 .. 105 of the default field, radius 106.something
}

TEST(ProtocolSweep, PositionScanCentresAreWholePixelsOnTheLine)
{
    const Parameters base;
    const ProtocolSettings vertical{.protocol = Protocol::PositionScan, .angleDegrees = 90.0};
    const Parameters down = protocolStimulus(base, vertical, -7.0);
    EXPECT_EQ(down.StimulusXOffset, 0.0);  // not floor(-7 cos 90 deg) = -1
    EXPECT_EQ(down.StimulusYOffset, -7.0);
    EXPECT_EQ(down.RadiusOfStimulus, 3.0);
    EXPECT_EQ(down.InvertedStimulus, 0);
}

TEST(ProtocolSweep, NamesRoundTrip)
{
    for (Protocol p : {Protocol::AreaSummation, Protocol::Annulus, Protocol::PositionScan,
                       Protocol::SpatialFrequency, Protocol::Orientation})
        EXPECT_EQ(protocolNamed(protocolName(p)), p);
    EXPECT_EQ(protocolNamed("area-summation"), Protocol::AreaSummation);
    EXPECT_EQ(protocolNamed("Annulus"), std::nullopt);
}

// The line a picture records: the settings that change its curve, and no others.
TEST(ProtocolSweep, SettingsTextNamesWhatAppliesToTheProtocol)
{
    struct Case {
        ProtocolSettings settings;
        const char* text;
    };
    ProtocolSettings position;
    position.protocol = Protocol::PositionScan;
    position.range = SweepRange{-40.0, 40.0, 2.5};
    position.trials = 20;
    position.seed = 7;
    ProtocolSettings orientation;
    orientation.protocol = Protocol::Orientation;
    orientation.gratingSize = 12.0;
    orientation.spotSize = 9.0;  // a position scan's setting: not named
    const Case cases[] = {
        {ProtocolSettings{}, "area-summation"},
        {position, "position range=-40:40:2.5 spot=3 angle=0 trials=20 seed=7 msPerUnit=10"},
        {orientation, "orientation size=12 step=5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(protocolSettingsText(c.settings), c.text);
}

}  // namespace
}  // namespace tessaly

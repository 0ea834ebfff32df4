// The lab's own window (the neuron's sustained phase by default), its rates rectified bin by bin
// and the measures of a set, against values worked out by hand from the model's delays.

#include "HeadlessView.h"
#include "LabWindow.h"
#include "ModelState.h"
#include "Protocol.h"
#include "Psth.h"
#include "SetMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

struct WindowCase {
    const char* name;
    std::function<void(Parameters&)> setUp;
    // Worked out from the formulas: the longest delay is that of the farthest pixel inside the
    // field, sqrt(distance^2 + DistanceToSoma^2) / Parameter1; its bin the first j with
    // j * TimeScale >= delay; the switch-off floor(6 * MaximumArrivalDelay / TimeScale).
    int begin, end;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

std::unique_ptr<ModelState> computed(const std::function<void(Parameters&)>& setUp)
{
    auto model = std::make_unique<ModelState>();
    setUp(model->parameters);
    QuietView view;
    computePSTH(*model, view);
    return model;
}

class DefaultLabWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(DefaultLabWindow, RunsFromTheLastArrivalToTheSwitchOff)
{
    const WindowCase& c = GetParam();
    const auto model = computed(c.setUp);
    // The same bins again from the delays themselves: the largest delay of any pixel, and the
    // first bin whose time reaches it, counted up one bin at a time.
    double longest = 0.0;
    for (double delay : model->ArrivalDelay)
        longest = std::max(longest, delay);
    int lastArrival = 0;
    while (lastArrival * model->parameters.TimeScale < longest)
        ++lastArrival;
    EXPECT_EQ(lastArrival, c.begin);

    const LabWindow window = labWindowOf(*model);
    EXPECT_EQ(window.bins.begin, c.begin);
    EXPECT_EQ(window.bins.end, c.end);
    EXPECT_FALSE(window.userSet);
    EXPECT_FALSE(window.endsEarly);
    EXPECT_DOUBLE_EQ(window.from(), c.begin * model->parameters.TimeScale);
    EXPECT_DOUBLE_EQ(window.to(), c.end * model->parameters.TimeScale);
    EXPECT_DOUBLE_EQ(lastArrivalTime(*model), longest);
    // After the last arrival the response holds still until the switch-off: every bin of the
    // window is the same.
    for (int j = c.begin + 1; j < c.end; ++j)
        EXPECT_EQ(model->PSTHValues[static_cast<size_t>(j)], model->PSTHValues[static_cast<size_t>(c.begin)]) << j;
}

INSTANTIATE_TEST_SUITE_P(
    LabWindow, DefaultLabWindow,
    testing::Values(
        // R 106.x, D 18, speed 11: sqrt(106^2 + 18^2) / 11 = 9.77, bin 33; 6 * 9.77 / 0.3 = 195.
        WindowCase{"DefaultNeuron", [](Parameters&) {}, 33, 195},
        // The OFF example, D 40, decay 0.02, R 175.x: sqrt(175^2 + 40^2) / 11 = 16.32, bin 55
        // (54.4 bins); 6 * 16.32 / 0.3 = 326.4.
        WindowCase{"OffExample", [](Parameters& p) {
                       p.DistanceToSoma = 40.0;
                       p.ExponentialDecay = 0.02;
                   }, 55, 326},
        // A slow wave, Parameter2 20: the field grows with the period to R 164.x, so
        // sqrt(164.x^2 + 18^2) / 11 = 15.0x, bin 51 (50.2 bins); 6 * 15.0x / 0.3 = 301.x.
        WindowCase{"SlowWave", [](Parameters& p) { p.Parameter2 = 20.0; }, 51, 301}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabWindow, ASetWindowIsKeptAndSaysWhenItEndsBeforeTheLastArrival)
{
    const auto model = computed([](Parameters&) {});
    struct Case {
        TimeWindow set;
        int begin, end;
        bool endsEarly;
    };
    // Default neuron: last arrival in bin 33, switch-off bin 195, TimeScale 0.3.
    for (const Case& c : {Case{{0.0, 9.0}, 0, 30, true},      // the experiment's default range
                          Case{{0.0, 9.9}, 0, 33, true},      // ends just before bin 33
                          Case{{0.0, 10.2}, 0, 34, false},    // holds bin 33
                          Case{{12.0, 40.0}, 40, 133, false},
                          Case{{0.0, 500.0}, 0, 195, false}}) {  // limited to the switch-off
        const LabWindow window = labWindowOf(*model, c.set);
        EXPECT_TRUE(window.userSet);
        EXPECT_EQ(window.bins.begin, c.begin) << c.set.from << ":" << c.set.to;
        EXPECT_EQ(window.bins.end, c.end) << c.set.from << ":" << c.set.to;
        EXPECT_EQ(window.endsEarly, c.endsEarly) << c.set.from << ":" << c.set.to;
    }
}

TEST(LabWindow, RatesCountABinBelowZeroAsZeroBeforeAveraging)
{
    const std::vector<double> psth{-10.0, 20.0, 50.0, -40.0, 7.0};
    struct Case {
        AveragingRange bins;
        double rate, raw;
    };
    for (const Case& c : {Case{{0, 4}, (0 + 20 + 50 + 0) / 4.0, (-10 + 20 + 50 - 40) / 4.0},
                          Case{{3, 5}, (0 + 7) / 2.0, (-40 + 7) / 2.0},
                          Case{{0, 1}, 0.0, -10.0},
                          Case{{2, 2}, 0.0, 0.0},       // empty
                          Case{{4, 9}, 7.0, 7.0}}) {    // only the bins that exist
        const LabMean mean = labMeanOf(psth, c.bins);
        EXPECT_DOUBLE_EQ(mean.rate, c.rate) << c.bins.begin << ".." << c.bins.end;
        EXPECT_DOUBLE_EQ(mean.raw, c.raw) << c.bins.begin << ".." << c.bins.end;
    }
}

// Over the sustained phase every bin is the same, so a point's rate is max(0, that bin) and its
// raw mean the bin itself: the sum of the lit weights plus the spontaneous rate, summed here
// from the field's weights and the spot's own distance test.
TEST(LabWindow, ProtocolPointsAreTheSustainedResponseRectified)
{
    auto model = std::make_unique<ModelState>();
    const ProtocolCurve curve = runProtocol(*model, {.protocol = Protocol::AreaSummation});
    ASSERT_FALSE(curve.points.empty());
    EXPECT_EQ(curve.window.bins.begin, 33);
    EXPECT_EQ(curve.window.bins.end, 195);
    for (const size_t r : {size_t{5}, size_t{30}, curve.points.size() - 1}) {
        double lit = 0.0;
        for (int x = 0; x < ModelState::FieldWidth; ++x)
            for (int y = 0; y < ModelState::FieldHeight; ++y) {
                const double dx = ModelState::CentreX - x, dy = ModelState::CentreY - y;
                if (std::sqrt(dx * dx + dy * dy) <= static_cast<double>(r))
                    lit += model->PrimaryWeight[static_cast<size_t>(ModelState::pixelIndex(x, y))];
            }
        const double sustained = lit + model->parameters.SpontaneousActivity;
        EXPECT_NEAR(curve.points[r].responseRaw, sustained, 1e-9 * std::abs(sustained)) << r;
        EXPECT_NEAR(curve.points[r].response, std::max(0.0, sustained), 1e-9 * std::abs(sustained)) << r;
    }
}

TEST(LabMeasures, AnOnCentreGivesBothIndicesAndAnOffCentreNothingButTheReason)
{
    QuietView view;
    auto model = std::make_unique<ModelState>();
    const SetMeasures on = measureSet(*model, DefaultParameters, MetricsRequest{}, view);
    ASSERT_TRUE(on.areaSummation);
    EXPECT_TRUE(on.emptyReason.empty());
    EXPECT_EQ(on.window.bins.begin, 33);
    EXPECT_FALSE(on.window.endsEarly);
    const AreaSummation& a = *on.areaSummation;
    // The largest spot drives the sustained response far below 0: rectified it is 0, the
    // absolute index 1 and the evoked index above 1.
    EXPECT_LT(a.largestRadiusRateRaw, 0.0);
    EXPECT_EQ(a.largestRadiusRate, 0.0);
    EXPECT_EQ(a.suppressionIndex, 1.0);
    ASSERT_TRUE(a.suppressionIndexEvoked);
    EXPECT_DOUBLE_EQ(*a.suppressionIndexEvoked, a.optimalRate / (a.optimalRate - 30.0));
    EXPECT_GT(*a.suppressionIndexEvoked, 1.0);

    Parameters offCentre = DefaultParameters;
    offCentre.DistanceToSoma = 40.0;
    offCentre.ExponentialDecay = 0.02;
    const SetMeasures off = measureSet(*model, offCentre, MetricsRequest{}, view);
    EXPECT_FALSE(off.onCentre);
    EXPECT_FALSE(off.areaSummation);
    EXPECT_EQ(off.emptyReason, OffCentreNotMeasured);

    const SetMeasures early = measureSet(*model, DefaultParameters, MetricsRequest{TimeWindow{0.0, 9.0}}, view);
    EXPECT_TRUE(early.window.endsEarly);
    EXPECT_EQ(early.window.bins.end, 30);
}

}  // namespace
}  // namespace tessaly

/*
 * Tests computePSTH and the averaging-range helpers on the fixture's model. The cases cover the
 * default time axis and bin values, a single stimulated pixel, a stimulus outside the field, and
 * time scales and parameters that cannot be used. They also cover the experiment mode that stores
 * a range mean instead of drawing, and the full radius sweep. Each test sets parameters through
 * the fixture, calls computePSTH with the recording view, then reads the model's arrays and flags
 * and the messages the view collected.
 */
#include "CoreFixture.h"
#include "Experiment.h"
#include "PlotPainter.h"
#include "Psth.h"

#include <QString>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using Psth = CoreTest;

TEST_F(Psth, DefaultParametersGiveTheKnownTimeAxis)
{
    computePSTH(*model, view);
    // The path length sqrt(106² + 18²) ≈ 107.52 over 11 gives a delay of ≈ 9.774. The turn-off
    // time is 6 delays, ≈ 58.65, and the response 12, ≈ 117.29.
    const double delay = std::sqrt(106.0 * 106 + 18 * 18) / 11;
    EXPECT_DOUBLE_EQ(model->TurnOffTime, 6 * delay);
    EXPECT_DOUBLE_EQ(model->ResponseDuration, 12 * delay);
    // At the default time scale 0.3, 58.646 / 0.3 ≈ 195.5 gives turn-off bin 195, and 117.29 / 0.3
    // ≈ 390.97 gives 390 computed bins.
    EXPECT_EQ(parameters().turn_off_signal_PSTH_response, 195);
    EXPECT_EQ(model->ComputedBinCount, 390);
    EXPECT_EQ(view.lastRangeMaximum, 195);
    EXPECT_EQ(hundredthsText(model->TurnOffTime), QStringLiteral("58.65"));
    EXPECT_EQ(hundredthsText(model->ResponseDuration), QStringLiteral("117.29"));
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(view.psthComputations, 1);
    EXPECT_EQ(model->PSTHInProgress, 0);
    EXPECT_EQ(model->DelayOrderValid, 1);
    EXPECT_FALSE(model->PSTHStale || model->StimulusStale || model->ReceptiveFieldStale);

    // Bin 0 and the bins after the computed time hold just the spontaneous activity; the ON
    // plateau holds every stimulated weight, and the OFF phase falls back to the start.
    double plateau = 30.0;
    double weights = 0.0;
    // A lit pixel counts only with a positive arrival delay.
    for (int i = 0; i < Model::FieldPixelCount; ++i)
        if (model->StimulusMap[static_cast<size_t>(i)] > 0 && model->ArrivalDelay[static_cast<size_t>(i)] > 0)
            weights += model->PrimaryWeight[static_cast<size_t>(i)];
    plateau += weights;
    EXPECT_EQ(model->PSTHValues[0], 30.0);
    // The tolerance is relative to the plateau, since the weights are summed in a different order
    // than the model sums them.
    EXPECT_NEAR(model->PSTHValues[195], plateau, 1e-9 * std::abs(plateau));
    EXPECT_NEAR(model->PSTHValues[389], 30.0, 1e-9);
    EXPECT_EQ(model->PSTHValues[390], 30.0);
    EXPECT_EQ(model->PSTHValues[1023], 30.0);
}

TEST_F(Psth, AResetModelForgetsTheLastStimulus)
{
    // A reset model must compute what a new one does: nothing of the spot drawn before the
    // reset may still count as lit.
    parameters().StimulusXOffset = -80;
    computePSTH(*model, view);
    resetModel(*model);
    parameters().StimulusXOffset = 30;
    computePSTH(*model, view);

    auto fresh = std::make_unique<Model>();
    fresh->parameters.StimulusXOffset = 30;
    computePSTH(*fresh, view);
    // Bins must be exactly equal, not merely near, so no trace of the earlier spot may remain.
    for (size_t j = 0; j < fresh->PSTHValues.size(); ++j)
        ASSERT_EQ(model->PSTHValues[j], fresh->PSTHValues[j]) << "bin " << j;
}

TEST_F(Psth, OneStimulatedPixelSwitchesOnAndOffAfterItsDelay)
{
    parameters().RadiusOfStimulus = 0;
    parameters().StimulusYOffset = 0;  // only the centre pixel, at path length 18
    parameters().TimeScale = 0.5;
    computePSTH(*model, view);
    const double omega = 2 * std::numbers::pi / (13.0 * 11.0);
    // The expected weight is a cosine of path length with period 13 × 11, damped by exp(-0.05 ×
    // length). At length 18 that is ≈ 0.703 × 0.407 ≈ 0.286.
    const double weight = std::cos(omega * 18.0) * std::exp(-18.0 * 0.05);
    const double delay = 18.0 / 11.0;
    for (int j = 1; j < model->ComputedBinCount; ++j) {
        const double t = j * 0.5;
        // Before turn-off the pixel is on from its delay onward, and after turn-off it stays on
        // until its delay has passed again. With delay ≈ 1.636 it is off at t = 1.5, on from t =
        // 2, and off from TurnOffTime + 1.636.
        const bool arrived = t <= model->TurnOffTime ? delay <= t : delay > t - model->TurnOffTime;
        EXPECT_DOUBLE_EQ(model->PSTHValues[static_cast<size_t>(j)], 30.0 + (arrived ? weight : 0.0)) << j;
    }
}

TEST_F(Psth, AStimulusOutsideTheFieldIsReportedAndGivesAFlatHistogram)
{
    parameters().StimulusXOffset = 240;
    parameters().RadiusOfStimulus = 2;
    computePSTH(*model, view);
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages[0], QStringLiteral("Error: stimulus does not cover the receptive field of neuron.\r\n"
                                               "Please create new stimulus which covers the receptive field of neuron."));
    for (double value : model->PSTHValues)
        EXPECT_EQ(value, 30.0);
    // The range maximum stays at the default turn-off bin, 195.
    EXPECT_EQ(view.lastRangeMaximum, 195);
    // A flat curve puts the zero line at y = 460.
    // The smallest value counts as 0 when above it: the curve runs along the top, y = 35.
    EXPECT_EQ(model->PSTHBitmap.pixel(300, 35), qRgb(0, 0, 0));
    EXPECT_EQ(model->PSTHBitmap.pixel(300, 100), qRgb(128, 128, 128));

    parameters().SpontaneousActivity = 0;  // all values equal: the zero line lies at y = 460
    computePSTH(*model, view);
    EXPECT_EQ(model->PSTHBitmap.pixel(300, 460), qRgb(0, 0, 0));
    EXPECT_EQ(model->PSTHBitmap.pixel(300, 100), qRgb(255, 255, 255));

    parameters().StimulusXOffset = 0;  // the centre pixel alone, at delay 0, does not count
    parameters().StimulusYOffset = 0;
    parameters().RadiusOfStimulus = 0;
    parameters().DistanceToSoma = 0;
    computePSTH(*model, view);
    // Every computation that finds no covered pixel reports again, so with the two before this
    // makes three messages.
    EXPECT_EQ(view.messages.size(), 3);
}

TEST_F(Psth, AnUnusableTimeScaleIsReportedAndComputesNothing)
{
    computePSTH(*model, view);
    view.messages.clear();
    // NaN is included because it compares false against 0 as well.
    for (double timeScale : {0.0, -1.0, std::nan("")}) {
        parameters().TimeScale = timeScale;
        // Setting the stale flag shows that a rejected time scale leaves it set, so the PSTH still
        // counts as needing computation.
        model->PSTHStale = true;
        computePSTH(*model, view);
        EXPECT_EQ(view.messages.size(), 1);
        EXPECT_TRUE(view.messages.last().startsWith(QStringLiteral("The time scale must be greater than 0")));
        EXPECT_EQ(model->PSTHInProgress, 0);
        EXPECT_TRUE(model->PSTHStale);
        // The turn-off bin keeps the value from the last good computation.
        EXPECT_EQ(parameters().turn_off_signal_PSTH_response, 195);
        view.messages.clear();
    }
}

TEST_F(Psth, TimeScalesAtBothEndsStayWithinTheBins)
{
    // 117.29 / 100 ≈ 1.17, so at most one bin fits, and every value stays at the spontaneous 30.
    parameters().TimeScale = 100;  // fewer than two bins: nothing computed
    computePSTH(*model, view);
    EXPECT_LT(model->ComputedBinCount, 2);
    for (double value : model->PSTHValues)
        EXPECT_EQ(value, 30.0);

    parameters().TimeScale = 0.001;  // the response stops at the last bin
    computePSTH(*model, view);
    // 117.29 / 0.001 would far exceed 1024 bins, so the count is capped there, while the turn-off
    // bin is not capped.
    EXPECT_EQ(model->ComputedBinCount, 1024);
    EXPECT_EQ(parameters().turn_off_signal_PSTH_response, 58645);  // floor(58.6459... / 0.001)
}

TEST_F(Psth, ParametersThatAreNotNumbersNeverCrashAndComeOutFlat)
{
    // Unary plus turns each captureless lambda into a function pointer, so the initializer list
    // has a single element type.
    for (auto set : {+[](Parameters& p) { p.Parameter1 = 0; }, +[](Parameters& p) { p.Parameter2 = 0; },
                     +[](Parameters& p) { p.DistanceToSoma = std::nan(""); },
                     +[](Parameters& p) { p.SpontaneousActivity = 5; p.Parameter1 = -3; }}) {
        // A fresh model per case, so one case's results cannot carry into the next.
        model = std::make_unique<Model>();
        set(parameters());
        computePSTH(*model, view);
        for (int j = 1; j < Model::PSTHLength; ++j) {
            const double value = model->PSTHValues[static_cast<size_t>(j)];
            // Every bin from 1 on must be flat at the spontaneous activity, or NaN.
            EXPECT_TRUE(value == parameters().SpontaneousActivity || std::isnan(value)) << j;
        }
        EXPECT_EQ(model->PSTHInProgress, 0);
    }
}

class FailingEditView : public RecordingView {
public:
    // Throws from the neuron-parameter step, to show that the in-progress flag is cleared when the
    // computation exits by an exception.
    void readNeuronParameters(ModelState&) override { throw std::runtime_error("bad edit"); }
};

TEST_F(Psth, AFailedRebuildNeverLeavesTheComputationInProgress)
{
    FailingEditView failing;
    EXPECT_THROW(computePSTH(*model, failing), std::runtime_error);
    EXPECT_EQ(model->PSTHInProgress, 0);
}

TEST_F(Psth, ExperimentModeRecordsTheRangeMeanInsteadOfDrawing)
{
    computePSTH(*model, view);
    const QImage plot = model->PSTHBitmap.copy();
    // With display off, the mean of the averaging range goes to ExperimentValues[ExperimentIndex],
    // and neither the bitmap nor the view's computation count changes.
    model->PSTHDisplayEnabled = false;
    model->ExperimentIndex = 7;
    parameters().SpontaneousActivity = 10;
    computePSTH(*model, view);
    EXPECT_EQ(model->PSTHBitmap, plot);
    EXPECT_EQ(view.psthComputations, 1);
    double sum = 0;
    // The default range covers bins 0 to 29, hence 30 values.
    for (int j = 0; j < 30; ++j)
        sum += model->PSTHValues[static_cast<size_t>(j)];
    EXPECT_DOUBLE_EQ(model->ExperimentValues[7], sum / 30);
}

TEST_F(Psth, TheAveragingRangeIsTakenAsTheBarsHoldIt)
{
    for (int j = 0; j < Model::PSTHLength; ++j)
        model->PSTHValues[static_cast<size_t>(j)] = j;
    // Values equal their bin index, so each mean is the midpoint of the bins used. 0..30 uses
    // 0..29 (mean 14.5), and 40..10 is swapped to 10..39 (24.5). End 300 is limited to turn-off
    // 195, using 0..194 (97), and equal bounds give 0. Begin -4 is raised to 0, using 0..1 (0.5),
    // and 1000..1500 stops at the last bin, 1023 (1011.5). A negative turn-off leaves nothing.
    const struct {
        int begin, end, turnOff;
        double mean;
    } cases[] = {
        {0, 30, 195, 14.5},    {40, 10, 195, 24.5},   {0, 300, 195, 97},  {5, 5, 195, 0},
        {-4, 2, 195, 0.5},     {1000, 1500, 2000, 1011.5},  {3, 9, -1, 0},
    };
    for (const auto& c : cases) {
        parameters().begin_PSTH_circular_stimulus_of_variable_radius_experiment = c.begin;
        parameters().end_PSTH_circular_stimulus_of_variable_radius_experiment = c.end;
        parameters().turn_off_signal_PSTH_response = c.turnOff;
        EXPECT_DOUBLE_EQ(averagingRangeMean(*model), c.mean) << c.begin << ".." << c.end;
    }
}

TEST_F(Psth, AnEmptyAveragingRangeSaysWhyNothingIsAveraged)
{
    // An empty range has two wordings: bounds that meet at one bin, also when both are limited to
    // the turn-off bin, and a range that begins past bin 1023. 30..0 shows that reversed bounds
    // are not empty.
    const struct {
        int begin, end, turnOff;
        bool empty;
        QString message;
    } cases[] = {
        {5, 5, 195, true,
         u"The averaging range is empty: it begins and ends at bin 5, so the experiment has "
         "nothing to average. Please set the end of the range above its beginning."_s},
        // Both bounds limited to the switch-off bin.
        {200, 250, 117, true,
         u"The averaging range is empty: it begins and ends at bin 117, so the experiment has "
         "nothing to average. Please set the end of the range above its beginning."_s},
        {2000, 3000, 5000, true,
         u"The averaging range lies beyond the last PSTH bin, 1023, so the experiment has "
         "nothing to average. Please move the range below bin 1024."_s},
        {5, 6, 195, false, {}},
        {30, 0, 195, false, {}},
    };
    for (const auto& c : cases) {
        parameters().begin_PSTH_circular_stimulus_of_variable_radius_experiment = c.begin;
        parameters().end_PSTH_circular_stimulus_of_variable_radius_experiment = c.end;
        parameters().turn_off_signal_PSTH_response = c.turnOff;
        EXPECT_EQ(averagingRange(*model).empty(), c.empty) << c.begin << ".." << c.end;
        if (c.empty) {
            EXPECT_EQ(emptyAveragingRangeMessage(*model), c.message.toStdString())
                << c.begin << ".." << c.end;
        }
    }
}

TEST_F(Psth, ExperimentSweepsEveryRadiusBelowTheFieldRadius)
{
    HeadlessRadiusBar bar(*model);
    runVariableRadiusExperiment(*model, view, bar);
    // The sweep ends with the bar, the stimulus radius and the index all at the field radius 106,
    // and the stimulus recentred vertically.
    EXPECT_EQ(bar.radiusBarPosition(), 106);
    EXPECT_EQ(parameters().RadiusOfStimulus, 106);
    EXPECT_EQ(model->ExperimentIndex, 106);
    EXPECT_EQ(parameters().StimulusYOffset, 0.0);
    EXPECT_TRUE(model->PSTHDisplayEnabled);
    EXPECT_EQ(view.shown(Page::Experiment), 1);
    EXPECT_NE(model->ExperimentValues[50], 0.0);
    // Slot 106 stays 0, so only radii below the field radius are recorded.
    EXPECT_EQ(model->ExperimentValues[106], 0.0);
    // Radius 0 stimulates only the centre, which lies at delay 18 / 11: it is covered.
    EXPECT_TRUE(view.messages.isEmpty());
}

}  // namespace
}  // namespace tessaly

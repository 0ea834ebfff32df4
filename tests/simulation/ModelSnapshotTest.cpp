#include "CoreFixture.h"
#include "ModelSnapshot.h"
#include "ParameterTable.h"
#include "Psth.h"

#include <bit>

namespace tessaly {
namespace {

void expectSameSnapshot(const ModelSnapshot& a, const ModelSnapshot& b)
{
    EXPECT_TRUE(sameParameters(a.parameters, b.parameters));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.rotationRadians), std::bit_cast<std::uint64_t>(b.rotationRadians));
    EXPECT_EQ(*a.psthValues, *b.psthValues);
    EXPECT_EQ(a.turnOffTime, b.turnOffTime);
    EXPECT_EQ(a.responseDuration, b.responseDuration);
    EXPECT_EQ(a.computedBinCount, b.computedBinCount);
    EXPECT_EQ(a.minimumStimulusDelay, b.minimumStimulusDelay);
    EXPECT_EQ(a.firstInsideIndex, b.firstInsideIndex);
    EXPECT_EQ(a.receptiveFieldStale, b.receptiveFieldStale);
    EXPECT_EQ(a.stimulusStale, b.stimulusStale);
    EXPECT_EQ(a.psthStale, b.psthStale);
    EXPECT_EQ(a.delayOrderValid, b.delayOrderValid);
}

using ModelSnapshotTest = CoreTest;

// Undo without a window: a snapshot taken after a PSTH, a change computed over it, and the
// snapshot put back must leave the model as it was, and computing again from the restored
// parameters must give the same PSTH bit for bit.
TEST_F(ModelSnapshotTest, RestoringPutsBackWhatTheComputationsDerived)
{
    std::shared_ptr<const std::vector<double>> last;
    parameters().StimulusRotationAngle = 30;
    model->StimulusRotationRadians = 30 * 3.141592653589793 / 180;
    computePSTH(*model, view);
    const ModelSnapshot before = captureModel(*model, last);

    parameters().DistanceToSoma = 25;
    parameters().TimeScale = 0.5;
    parameters().StimulusType = GratingStimulus;
    model->StimulusRotationRadians = 1.0;
    computePSTH(*model, view);
    const ModelSnapshot after = captureModel(*model, last);
    ASSERT_NE(*after.psthValues, *before.psthValues);
    ASSERT_TRUE(parametersDiffer(before, after));

    restoreModel(*model, before);
    expectSameSnapshot(captureModel(*model, last), before);
    computePSTH(*model, view);
    EXPECT_EQ(model->PSTHValues, *before.psthValues);
    EXPECT_FALSE(parametersDiffer(captureModel(*model, last), before));
}

TEST_F(ModelSnapshotTest, UnchangedPsthValuesAreSharedBetweenSnapshots)
{
    std::shared_ptr<const std::vector<double>> last;
    computePSTH(*model, view);
    const ModelSnapshot first = captureModel(*model, last);
    parameters().StimulusXOffset = 12;  // no computation: the PSTH stays
    const ModelSnapshot second = captureModel(*model, last);
    EXPECT_EQ(first.psthValues, second.psthValues);
    EXPECT_TRUE(parametersDiffer(first, second));

    parameters().SpontaneousActivity = 50;
    computePSTH(*model, view);
    EXPECT_NE(captureModel(*model, last).psthValues, first.psthValues);
}

}  // namespace
}  // namespace tessaly

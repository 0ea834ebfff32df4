#include "ModelState.h"

#include <algorithm>

namespace tessaly {

ModelState::ModelState()
    : RadialProfile(FieldWidth),
      PathLength(FieldPixelCount),
      ArrivalDelay(FieldPixelCount),
      PrimaryWeight(FieldPixelCount),
      SecondaryWeight(FieldPixelCount),
      StimulusMap(FieldPixelCount),
      DelayOrder(FieldPixelCount),
      SortedArrivalDelay(FieldPixelCount),
      SortedPrimaryInput(FieldPixelCount),
      SortedSecondaryInput(FieldPixelCount),
      SortedStimulus(FieldPixelCount),
      PSTHValues(PSTHLength),
      ExperimentValues(ExperimentLength)
{
    // Parameters and flags start at their defaults and the arrays at 0 by construction.
}

ModelState::Cache::Cache()
    : radialValues(LargestSquaredDistance + 1),
      radialColour(LargestSquaredDistance + 1),
      pixelsByDistance(FieldPixelCount),
      stimulusMask(FieldPixelCount),
      sortedWeights(FieldPixelCount)
{
}

void resetModelState(ModelState& state)
{
    state.parameters = DefaultParameters;
    state.GraphicsEngine = DefaultGraphicsEngine;
    state.StimulusRotationRadians = 0.0;
    state.ReceptiveFieldStale = state.StimulusStale = state.PSTHStale = true;
    state.PSTHInProgress = 0;
    state.DelayOrderValid = 0;
    state.PSTHDisplayEnabled = true;
    state.ExperimentIndex = 0;
    state.ExperimentStopRequested = false;
    state.cache.neuronBuilt = false;
    state.cache.neuronOrderBuilt = false;
    for (auto* array : {&state.PathLength, &state.ArrivalDelay, &state.PrimaryWeight,
                        &state.SecondaryWeight, &state.StimulusMap, &state.SortedArrivalDelay,
                        &state.SortedPrimaryInput, &state.SortedSecondaryInput, &state.SortedStimulus})
        std::fill(array->begin(), array->end(), 0.0);
    for (auto* array : {&state.PSTHValues, &state.ExperimentValues, &state.RadialProfile})
        std::fill(array->begin(), array->end(), 0.0);
    std::fill(state.DelayOrder.begin(), state.DelayOrder.end(), 0);
    // The mask mirrors StimulusMap: left standing, the next stimulus would count the pixels of
    // the last one too.
    std::fill(state.cache.stimulusMask.begin(), state.cache.stimulusMask.end(), std::uint8_t{0});
    // The arrays above were zeroed whole, and the cached builds no longer match them.
    state.cache.sortedDelaysZeroBelow = ModelState::FieldPixelCount;
    state.cache.weightsColumnReach = -1;
    state.cache.stimulusFirstColumn = ModelState::FieldWidth;
    state.cache.stimulusLastColumn = -1;
}

}  // namespace tessaly

#include "Model.h"

#include <algorithm>

namespace tessaly {

Model::Model()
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
      ExperimentValues(ExperimentLength),
      ReceptiveFieldBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      StimulusBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      PSTHBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      ExperimentBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      radialPathLength(LargestSquaredDistance + 1),
      radialDelay(LargestSquaredDistance + 1),
      radialPrimary(LargestSquaredDistance + 1),
      radialSecondary(LargestSquaredDistance + 1),
      radialCached(LargestSquaredDistance + 1),
      bucketStart(LargestSquaredDistance + 3),
      squaredCentreDistance(FieldPixelCount)
{
    for (int x = 0; x < FieldWidth; ++x) {
        for (int y = 0; y < FieldHeight; ++y) {
            const int dx = CentreX - x;
            const int dy = CentreY - y;
            squaredCentreDistance[static_cast<size_t>(pixelIndex(x, y))] = dx * dx + dy * dy;
        }
    }
    resetModel(*this);
}

void resetModel(Model& model)
{
    model.parameters = DefaultParameters;
    model.GraphicsEngine = DefaultGraphicsEngine;
    model.StimulusRotationRadians = 0.0;
    model.ReceptiveFieldStale = model.StimulusStale = model.PSTHStale = true;
    model.PSTHInProgress = 0;
    model.DelayOrderValid = 0;
    model.PSTHDisplayEnabled = true;
    model.ExperimentIndex = 0;
    model.ExperimentStopRequested = false;
    model.neuronBuilt = false;
    model.neuronOrderBuilt = false;
    for (auto* array : {&model.PathLength, &model.ArrivalDelay, &model.PrimaryWeight,
                        &model.SecondaryWeight, &model.StimulusMap, &model.SortedArrivalDelay,
                        &model.SortedPrimaryInput, &model.SortedSecondaryInput,
                        &model.SortedStimulus, &model.PSTHValues, &model.ExperimentValues,
                        &model.RadialProfile})
        std::fill(array->begin(), array->end(), 0.0);
    std::fill(model.DelayOrder.begin(), model.DelayOrder.end(), 0);
    for (QImage* bitmap : {&model.ReceptiveFieldBitmap, &model.StimulusBitmap, &model.PSTHBitmap,
                           &model.ExperimentBitmap})
        bitmap->fill(Qt::black);
}

}  // namespace tessaly

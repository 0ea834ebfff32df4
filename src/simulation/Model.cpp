#include "Model.h"

#include <algorithm>

namespace tessaly {

Model::Model(Pictures pictures)
    : RadialProfile(FieldWidth),
      PathLength(FieldPixelCount),
      ArrivalDelay(FieldPixelCount),
      PrimaryWeight(FieldPixelCount),
      SecondaryWeight(FieldPixelCount),
      StimulusMap(FieldPixelCount),
      stimulusMask(FieldPixelCount),
      DelayOrder(FieldPixelCount),
      SortedArrivalDelay(FieldPixelCount),
      SortedPrimaryInput(FieldPixelCount),
      SortedSecondaryInput(FieldPixelCount),
      SortedStimulus(FieldPixelCount),
      PSTHValues(PSTHLength),
      ExperimentValues(ExperimentLength),
      drawsPictures(pictures == Pictures::Drawn),
      radialValues(LargestSquaredDistance + 1),
      radialColour(LargestSquaredDistance + 1),
      pixelsByDistance(FieldPixelCount),
      sortedWeights(FieldPixelCount)
{
    // Parameters and flags start at their defaults and the arrays at 0 by construction. The
    // field pictures start black and the plots white, as an empty plot looks.
    if (!drawsPictures)
        return;
    for (QImage* bitmap : {&ReceptiveFieldBitmap, &StimulusBitmap, &PSTHBitmap, &ExperimentBitmap})
        *bitmap = QImage(FieldWidth, FieldHeight, QImage::Format_BGR888);
    for (QImage* bitmap : {&ReceptiveFieldBitmap, &StimulusBitmap})
        bitmap->fill(Qt::black);
    for (QImage* bitmap : {&PSTHBitmap, &ExperimentBitmap})
        bitmap->fill(Qt::white);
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
                        &model.SortedPrimaryInput, &model.SortedSecondaryInput, &model.SortedStimulus})
        std::fill(array->begin(), array->end(), 0.0);
    for (auto* array : {&model.PSTHValues, &model.ExperimentValues, &model.RadialProfile})
        std::fill(array->begin(), array->end(), 0.0);
    std::fill(model.DelayOrder.begin(), model.DelayOrder.end(), 0);
    model.sortedDelaysZeroBelow = Model::FieldPixelCount;
    if (model.drawsPictures)
        for (QImage* bitmap : {&model.ReceptiveFieldBitmap, &model.StimulusBitmap, &model.PSTHBitmap,
                               &model.ExperimentBitmap})
            bitmap->fill(Qt::black);
}

}  // namespace tessaly

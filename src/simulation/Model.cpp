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
      stimulusMask(FieldPixelCount),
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
      classOfPixel(FieldPixelCount),
      radialColour(LargestSquaredDistance + 1),
      pixelsByDistance(FieldPixelCount),
      classByRank(FieldPixelCount),
      sortedWeights(FieldPixelCount)
{
    // Bucket sort of the pixels on their squared distance, stable in pixel order.
    std::vector<std::int32_t> start(LargestSquaredDistance + 2, 0);
    auto squaredDistance = [](std::int32_t index) {
        const std::int32_t dx = CentreX - index / FieldHeight;
        const std::int32_t dy = CentreY - index % FieldHeight;
        return dx * dx + dy * dy;
    };
    for (std::int32_t i = 0; i < FieldPixelCount; ++i)
        ++start[static_cast<size_t>(squaredDistance(i)) + 1];
    for (size_t n = 1; n < start.size(); ++n)
        start[n] += start[n - 1];
    for (std::int32_t i = 0; i < FieldPixelCount; ++i) {
        const std::int32_t n = squaredDistance(i);
        pixelsByDistance[static_cast<size_t>(start[static_cast<size_t>(n)]++)] = i;
    }
    for (size_t rank = 0; rank < pixelsByDistance.size(); ++rank) {
        const std::int32_t n = squaredDistance(pixelsByDistance[rank]);
        if (classSquaredDistance.empty() || classSquaredDistance.back() != n)
            classSquaredDistance.push_back(n);
        const auto distanceClass = static_cast<std::int32_t>(classSquaredDistance.size() - 1);
        classByRank[rank] = distanceClass;
        classOfPixel[static_cast<size_t>(pixelsByDistance[rank])] = distanceClass;
    }
    radialValues.resize(classSquaredDistance.size());
    // Parameters and flags start at their defaults and the arrays at 0 by construction. The
    // field pictures start black and the plots white, as an empty plot looks.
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

/*
 * Turns a protocol's curve into the x, y and trial vectors that a fit takes.
 */
#include "FitData.h"

namespace tessaly {

double fitXOf(Protocol protocol, double value)
{
    // Size 5: 100 / 20 = 5 cycles per 100 pixels, so x = 0.05.
    return protocol == Protocol::SpatialFrequency ? cyclesPer100PixelsOfSize(value) / 100.0 : value;
}

FitData fitDataOf(const ProtocolCurve& curve)
{
    FitData data;
    // Only the first point is checked: two or more rates there switch every point's y to its trial
    // mean.
    data.withIntervals = !curve.points.empty() && curve.points.front().trialRates.size() > 1;
    for (const ProtocolPoint& point : curve.points) {
        data.x.push_back(fitXOf(curve.protocol, point.value));
        data.y.push_back(data.withIntervals ? point.trials.mean : point.response);
        data.trials.push_back(point.trialRates);
    }
    return data;
}

}  // namespace tessaly

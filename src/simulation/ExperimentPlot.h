#pragma once

class QImage;

namespace tessaly {

struct ModelState;

// Draws ExperimentValues against the radius: the averages as a black step curve, the axes,
// the field radius at the end of the radius axis and the zero, largest and smallest values.
void drawExperimentPlot(QImage& bitmap, const ModelState& state);

}  // namespace tessaly

#pragma once

class QImage;

namespace tessaly {

struct ModelState;

// The stimulus picture: a copy of the field picture with every stimulated pixel lightened,
// by the direct or the canvas path as GraphicsEngine chooses.
void drawStimulusPicture(QImage& bitmap, const QImage& field, const ModelState& state);

}  // namespace tessaly

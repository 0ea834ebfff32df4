#pragma once

class QImage;

namespace tessaly {

struct ModelState;

// The receptive field just built, into its 24-bit bitmap: ON zones green, OFF zones red, the
// edge ring blue, black outside. The canvas path (GraphicsEngine 2) sets every pixel through
// the bitmap's pixel setter, the direct path writes the pixel memory; both give one picture.
void drawReceptiveFieldPicture(QImage& bitmap, const ModelState& state);

}  // namespace tessaly

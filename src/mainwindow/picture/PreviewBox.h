#pragma once

namespace tessaly {

// The bounding box of a preview disc on the output image, by two opposite corners in image
// pixels (either order).
struct PreviewBox {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

}  // namespace tessaly

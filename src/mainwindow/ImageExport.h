#pragma once

#include "Result.h"

#include <QString>

class QImage;

namespace tessaly {

// The file an image is saved to: the format follows the save dialog's filter (1 PNG, 2 JPEG,
// anything else BMP) and the chosen name's extension is replaced or added to match.
struct ImageTarget {
    QString fileName;
    const char* format;
};
ImageTarget imageTargetFor(const QString& chosenName, int filterIndex);

inline constexpr auto ImageSaveFilter = "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|";

// Encodes the image in memory, then replaces the file atomically: a failure never leaves a
// truncated file or destroys the one it was replacing.
Result<void> saveImage(const QImage& image, const ImageTarget& target);

}  // namespace tessaly

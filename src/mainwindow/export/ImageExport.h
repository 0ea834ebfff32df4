#pragma once

#include "Page.h"
#include "PictureExport.h"
#include "PictureFormats.h"
#include "Result.h"
#include "SpikeTrains.h"

#include <QString>

#include <span>

class QImage;

namespace tessaly {

struct Model;
struct Pin;

// The kinds of file a picture is saved as: the rows of the picture format table.
using ImageFileType = PictureFormat;

// The file an image is saved to: the type follows the save dialog's filter (1 PNG, 2 JPEG,
// 4 SVG, 5 PDF, anything else BMP) and the chosen name's extension is replaced or added to
// match.
struct ImageTarget {
    QString fileName;
    ImageFileType type;
};
ImageTarget imageTargetFor(const QString& chosenName, int filterIndex);

// The save dialog's filter, one description and pattern pair per format of the table:
// "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|...".
QString imageSaveFilter();

// Encodes the image in memory, then replaces the file atomically: a failure never leaves a
// truncated file or destroys the one it was replacing.
// A vector type is no bitmap encoding: the image then goes as PNG (savePicture draws them).
Result<void> saveImage(const QImage& image, const ImageTarget& target);

// A page's picture, with the pins given for a plot and the raster given for the PSTH (drawn at
// rasterMsPerUnit ms per time unit), in the
// target's type: a bitmap type gets pictureImage, SVG and PDF the vector drawing of the same
// picture, which records where it came from (the source's seeds among it). Atomic as saveImage.
Result<void> savePicture(const Model& model, Page page, std::span<const Pin> pins,
                          std::span<const SpikeTrain> raster, double rasterMsPerUnit,
                          const PictureSource& source, const ImageTarget& target);

}  // namespace tessaly

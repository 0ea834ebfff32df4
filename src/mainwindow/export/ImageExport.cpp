#include "ImageExport.h"

#include "AtomicFile.h"
#include "FileNames.h"
#include "PictureExport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

const char* bitmapFormatOf(ImageFileType type)
{
    switch (type) {
    case ImageFileType::Jpeg:
        return "JPEG";
    case ImageFileType::Bmp:
        return "BMP";
    case ImageFileType::Png:
    case ImageFileType::Svg:
    case ImageFileType::Pdf:
        break;
    }
    return "PNG";
}

}  // namespace

ImageTarget imageTargetFor(const QString& chosenName, int filterIndex)
{
    switch (filterIndex) {
    case 1:
        return {withExtension(chosenName, u".png"_s), ImageFileType::Png};
    case 2:
        return {withExtension(chosenName, u".jpg"_s), ImageFileType::Jpeg};
    case 4:
        return {withExtension(chosenName, u".svg"_s), ImageFileType::Svg};
    case 5:
        return {withExtension(chosenName, u".pdf"_s), ImageFileType::Pdf};
    default:
        return {withExtension(chosenName, u".bmp"_s), ImageFileType::Bmp};
    }
}

Result<void> saveImage(const QImage& image, const ImageTarget& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bitmapFormatOf(target.type));
    // A missing encoder is a reason like any other why the file could not be written.
    if (!writer.write(image))
        return Failure{writeErrorMessage(target.fileName, writer.errorString())};
    return writeFileAtomically(target.fileName, bytes);
}

Result<void> savePicture(const Model& model, Page page, std::span<const Pin> pins,
                          std::span<const SpikeTrain> raster, const ImageTarget& target)
{
    switch (target.type) {
    case ImageFileType::Svg:
        return writeFileAtomically(target.fileName, pictureSvg(model, page, pins, raster));
    case ImageFileType::Pdf:
        return writeFileAtomically(target.fileName, picturePdf(model, page, pins, raster));
    case ImageFileType::Png:
    case ImageFileType::Jpeg:
    case ImageFileType::Bmp:
        break;
    }
    return saveImage(pictureImage(model, page, pins, raster), target);
}

}  // namespace tessaly

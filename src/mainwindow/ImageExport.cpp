#include "ImageExport.h"

#include "AtomicFile.h"
#include "FileNames.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tessaly {

ImageTarget imageTargetFor(const QString& chosenName, int filterIndex)
{
    switch (filterIndex) {
    case 1:
        return {withExtension(chosenName, QStringLiteral(".png")), "PNG"};
    case 2:
        return {withExtension(chosenName, QStringLiteral(".jpg")), "JPEG"};
    default:
        return {withExtension(chosenName, QStringLiteral(".bmp")), "BMP"};
    }
}

Result<void> saveImage(const QImage& image, const ImageTarget& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, target.format);
    // A missing encoder is a reason like any other why the file could not be written.
    if (!writer.write(image))
        return Failure{writeErrorMessage(target.fileName, writer.errorString())};
    return writeFileAtomically(target.fileName, bytes);
}

}  // namespace tessaly

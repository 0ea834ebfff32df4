#include "ImageExport.h"

#include "AtomicFile.h"
#include "FileNames.h"

#include <QBuffer>
#include <QImage>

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

std::optional<QString> saveImage(const QImage& image, const ImageTarget& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, target.format))
        return QStringLiteral("Cannot encode the image for \"%1\".").arg(target.fileName);
    return writeFileAtomically(target.fileName, bytes);
}

}  // namespace tessaly

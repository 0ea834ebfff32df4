/*
 * Maps the save dialog's choice to a target file and writes pictures there. A bitmap is encoded in
 * memory with QImageWriter, and a vector drawing needs no encoder, but both reach the disk through
 * writeFileAtomically. imageTargetFor and imageSaveFilter both read the picture format table.
 */
#include "ImageExport.h"

#include "AtomicFile.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "PictureExport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tessaly {

using namespace Qt::StringLiterals;

ImageTarget imageTargetFor(const QString& chosenName, int filterIndex)
{
    // The filter index picks the table row. That row's extension, stored as Latin-1 bytes with a
    // length, is put on the chosen name by withExtension.
    const PictureFormatRow& row = pictureFormatRow(pictureFormatOfFilter(filterIndex));
    return {withExtension(chosenName, QString::fromLatin1(row.extension.data(), qsizetype(row.extension.size()))),
            row.format};
}

QString imageSaveFilter()
{
    return fileDialogFilter(pictureFormats());
}

Result<void> saveImage(const QImage& image, const ImageTarget& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, pictureFormatRow(target.type).bitmapEncoder);
    // A missing encoder is a reason like any other why the file could not be written.
    if (!writer.write(image))
        return Failure{writeErrorMessage(target.fileName, writer.errorString())};
    return writeFileAtomically(target.fileName, bytes);
}

Result<void> savePicture(const Model& model, Page page, std::span<const Pin> pins,
                          std::span<const SpikeTrain> raster, double rasterMsPerUnit,
                          const PictureSource& source, const ImageTarget& target)
{
    // The row's vector flag chooses the path, so a vector type never builds the bitmap image.
    if (pictureFormatRow(target.type).vector)
        return writeFileAtomically(target.fileName, vectorPicture(model, page, target.type, pins, raster,
                                                                  rasterMsPerUnit, source));
    return saveImage(pictureImage(model, page, pins, raster, rasterMsPerUnit), target);
}

}  // namespace tessaly

#pragma once

#include <span>
#include <string_view>

namespace tessaly {

// The kinds of file a picture is saved as: three bitmaps, then two vector drawings.
enum class PictureFormat { Png, Jpeg, Bmp, Svg, Pdf };

// One picture format, declared once for the window's save dialog and the batch tool.
struct PictureFormatRow {
    PictureFormat format;
    std::string_view name;           // as the batch tool's --format takes it, in any case
    std::string_view extension;      // with its full stop
    const char* filterCaption;       // the save dialog's description: "PNG image (*.png)", in
                                     // English, translated by the window (context PictureFormat)
    bool vector;                     // drawn as vector graphics rather than encoded as pixels
    const char* bitmapEncoder;       // the image writer's format name; the vector drawings have
                                     // writers of their own (PictureExport.h)
    bool batch;                      // offered by the batch tool's --format
};

// Every format in the save dialog's order; the vector ones after the bitmaps, so that a bitmap
// keeps its filter index.
std::span<const PictureFormatRow> pictureFormats();

// The row of a format; every format has one.
const PictureFormatRow& pictureFormatRow(PictureFormat format);

// The format of the save dialog's filter index, counted from 1: BMP for an index not in the
// list, as the dialog always did.
PictureFormat pictureFormatOfFilter(int filterIndex);

// The batch tool's format of this name (any ASCII case), or nullptr.
const PictureFormatRow* findBatchPictureFormat(std::string_view name);

}  // namespace tessaly

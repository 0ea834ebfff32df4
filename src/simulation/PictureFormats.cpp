/*
 * Keeps every picture format in one constant table and answers three lookups on it: by format, by
 * the save dialog's filter index counted from 1, and by a batch name compared in any ASCII case.
 * All three read the same array, so the table's order is the dialog's filter order, and a format's
 * row is the only place its name, extension, caption and flags are set.
 */
#include "PictureFormats.h"

#include "TranslateMarker.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tessaly {

namespace {

// The order is the dialog's: row i is filter index i + 1, so a new bitmap format must go before
// SVG, or the vector formats' indices shift.
constexpr std::array Formats{
    PictureFormatRow{PictureFormat::Png, "png", ".png",
                     TESSALY_TRANSLATE_NOOP("PictureFormat", "PNG image (*.png)"), false, "PNG", true},
    PictureFormatRow{PictureFormat::Jpeg, "jpg", ".jpg",
                     TESSALY_TRANSLATE_NOOP("PictureFormat", "JPG image (*.jpg)"), false, "JPEG", false},
    PictureFormatRow{PictureFormat::Bmp, "bmp", ".bmp",
                     TESSALY_TRANSLATE_NOOP("PictureFormat", "BMP image (*.bmp)"), false, "BMP", false},
    PictureFormatRow{PictureFormat::Svg, "svg", ".svg",
                     TESSALY_TRANSLATE_NOOP("PictureFormat", "SVG image (*.svg)"), true, "PNG", true},
    PictureFormatRow{PictureFormat::Pdf, "pdf", ".pdf",
                     TESSALY_TRANSLATE_NOOP("PictureFormat", "PDF document (*.pdf)"), true, "PNG", true},
};

}  // namespace

std::span<const PictureFormatRow> pictureFormats()
{
    return Formats;
}

const PictureFormatRow& pictureFormatRow(PictureFormat format)
{
    // The result is dereferenced without a check, relying on each of the five enumerators having a
    // row here.
    return *std::find_if(Formats.begin(), Formats.end(),
                         [format](const PictureFormatRow& row) { return row.format == format; });
}

PictureFormat pictureFormatOfFilter(int filterIndex)
{
    // For example, index 0 or 6 gives BMP, while index 4 gives Formats[3], which is SVG.
    if (filterIndex < 1 || filterIndex > static_cast<int>(Formats.size()))
        return PictureFormat::Bmp;
    return Formats[static_cast<size_t>(filterIndex - 1)].format;
}

const PictureFormatRow* findBatchPictureFormat(std::string_view name)
{
    // Passing the byte as unsigned char keeps std::tolower defined for bytes above 127.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    // This form of std::equal also compares the lengths, so "pn" does not match "png"; the JPEG
    // and BMP rows are skipped because their batch flag is false.
    for (const PictureFormatRow& row : Formats)
        if (row.batch
            && std::equal(row.name.begin(), row.name.end(), name.begin(), name.end(),
                          [&lower](char x, char y) { return lower(x) == lower(y); }))
            return &row;
    return nullptr;
}

}  // namespace tessaly

/*
 * Checks, through tables of cases, how a picture format is chosen from the save dialog's filter
 * index and from a name given to the batch tool, and that each chosen format's row carries the
 * expected file extension.
 */
#include "PictureFormats.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessaly {
namespace {

// The save dialog's filter index picks the format; an index outside the list saves a BMP, as
// the dialog always did.
TEST(PictureFormats, TheFilterIndexPicksTheFormat)
{
    // Indices 1 to 5 follow the dialog's list order, and 0, 6 and -1 probe both sides of that
    // range.
    const struct {
        int filterIndex;
        PictureFormat format;
        const char* extension;
    } cases[] = {
        {1, PictureFormat::Png, ".png"}, {2, PictureFormat::Jpeg, ".jpg"},
        {3, PictureFormat::Bmp, ".bmp"}, {4, PictureFormat::Svg, ".svg"},
        {5, PictureFormat::Pdf, ".pdf"}, {0, PictureFormat::Bmp, ".bmp"},
        {6, PictureFormat::Bmp, ".bmp"}, {-1, PictureFormat::Bmp, ".bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureFormatOfFilter(c.filterIndex), c.format) << c.filterIndex;
        EXPECT_EQ(pictureFormatRow(c.format).extension, c.extension) << c.filterIndex;
    }
}

TEST(PictureFormats, TheBatchToolTakesPngSvgAndPdfInAnyCase)
{
    const struct {
        const char* name;
        std::optional<PictureFormat> format;
    } cases[] = {
        {"png", PictureFormat::Png}, {"SVG", PictureFormat::Svg}, {"Pdf", PictureFormat::Pdf},
        {"jpg", std::nullopt},       {"bmp", std::nullopt},       {"", std::nullopt},
        {"pngx", std::nullopt},
    };
    for (const auto& c : cases) {
        const PictureFormatRow* row = findBatchPictureFormat(c.name);
        // A missing row becomes nullopt, so found and unfound names compare through one optional.
        // "pngx" shows that a name must match whole, not by prefix.
        EXPECT_EQ(row ? std::optional(row->format) : std::nullopt, c.format) << c.name;
    }
}

}  // namespace
}  // namespace tessaly

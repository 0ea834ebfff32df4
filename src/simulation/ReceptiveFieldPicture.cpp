#include "ReceptiveFieldPicture.h"

#include "ModelState.h"
#include "PicturePixels.h"
#include "ReceptiveField.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

// Direct pixel path: rows top to bottom, bytes blue, green, red in the bitmap's memory.
void drawDirect(QImage& bitmap, const ModelState& model)
{
    const int bytesPerPixel = bitmap.depth() / 8;
    const int ringLimit = std::max(model.cache.ringSquaredDistanceLimit, 0);
    const int reach = static_cast<int>(std::sqrt(double(ringLimit))) + 1;
    const int firstColumn = std::max(0, ModelState::CentreX - reach);
    const int lastColumn = std::min(ModelState::FieldWidth - 1, ModelState::CentreX + reach);
    for (int y = 0; y < ModelState::FieldHeight; ++y) {
        uchar* row = bitmap.scanLine(y);
        const int mirror = 2 * ModelState::CentreY - y;
        if (mirror >= 0 && mirror < y) {
            // Row y has the same squared distances as the row mirrored at the centre.
            std::memcpy(row, bitmap.constScanLine(mirror), static_cast<size_t>(ModelState::FieldWidth * bytesPerPixel));
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(ModelState::FieldWidth * bytesPerPixel));
        if (model.cache.ringSquaredDistanceLimit < 0 || std::abs(ModelState::CentreY - y) > reach)
            continue;
        uchar* pixel = row + firstColumn * bytesPerPixel;
        for (int x = firstColumn; x <= lastColumn; ++x, pixel += bytesPerPixel) {
            const QRgb c = fieldPixelColour(model, x, y);
            pixel[0] = static_cast<uchar>(qBlue(c));
            pixel[1] = static_cast<uchar>(qGreen(c));
            pixel[2] = static_cast<uchar>(qRed(c));
        }
    }
}

// Canvas path: every pixel set one by one through the bitmap's own pixel setter, the edge
// ring set a second time in the edge colour.
void drawOnCanvas(QImage& bitmap, const ModelState& model)
{
    for (int y = 0; y < ModelState::FieldHeight; ++y) {
        for (int x = 0; x < ModelState::FieldWidth; ++x) {
            const auto index = static_cast<size_t>(ModelState::pixelIndex(x, y));
            const PixelColour c = receptiveFieldColour(model.PrimaryWeight[index], *model.palette);
            bitmap.setPixel(x, y, qRgb(c.red, c.green, c.blue));
            if (const std::uint32_t edge = opaqueRgb(model.palette->edge);
                fieldPixelColour(model, x, y) == edge)
                bitmap.setPixel(x, y, edge);
        }
    }
}

}  // namespace

void drawReceptiveFieldPicture(QImage& bitmap, const ModelState& state)
{
    if (state.GraphicsEngine == CanvasGraphicsEngine)
        drawOnCanvas(bitmap, state);
    else
        drawDirect(bitmap, state);
}

}  // namespace tessaly

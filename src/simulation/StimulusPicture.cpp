#include "StimulusPicture.h"

#include "ModelState.h"
#include "PicturePixels.h"

#include <QImage>

#include <cstring>

namespace tessaly {

namespace {

// Lightens one pixel by the chosen drawing path: the direct path raises the three bytes in the
// bitmap's memory, the canvas path reads the pixel and writes it back three times, one channel
// lightened each time.
class Lightener {
public:
    Lightener(QImage& bitmap, bool canvas)
        : bitmap_(bitmap), canvas_(canvas), bits_(bitmap.bits()), stride_(bitmap.bytesPerLine()),
          bytesPerPixel_(bitmap.depth() / 8)
    {
    }

    void lighten(int x, int y)
    {
        if (canvas_) {
            QRgb c = bitmap_.pixel(x, y);
            bitmap_.setPixel(x, y, qRgb(lightenedChannel(qRed(c)), qGreen(c), qBlue(c)));
            c = bitmap_.pixel(x, y);
            bitmap_.setPixel(x, y, qRgb(qRed(c), lightenedChannel(qGreen(c)), qBlue(c)));
            c = bitmap_.pixel(x, y);
            bitmap_.setPixel(x, y, qRgb(qRed(c), qGreen(c), lightenedChannel(qBlue(c))));
            return;
        }
        uchar* pixel = bits_ + y * stride_ + x * bytesPerPixel_;
        pixel[0] = static_cast<uchar>(lightenedChannel(pixel[0]));
        pixel[1] = static_cast<uchar>(lightenedChannel(pixel[1]));
        pixel[2] = static_cast<uchar>(lightenedChannel(pixel[2]));
    }

    void lightenRange(int y, int first, int last)
    {
        if (canvas_) {
            for (int x = first; x <= last; ++x)
                lighten(x, y);
            return;
        }
        // The run's bytes lie side by side: one pass over them, the same bytes as pixel by pixel.
        uchar* byte = bits_ + y * stride_ + first * bytesPerPixel_;
        uchar* const end = bits_ + y * stride_ + (last + 1) * bytesPerPixel_;
        for (; byte < end; ++byte)
            *byte = static_cast<uchar>(lightenedChannel(*byte));
    }

private:
    QImage& bitmap_;
    bool canvas_;
    uchar* bits_;
    qsizetype stride_;
    int bytesPerPixel_;
};

}  // namespace

void drawStimulusPicture(QImage& bitmap, const QImage& field, const ModelState& state)
{
    // Copied into the existing pixel memory: no allocation, no sharing with the field picture.
    std::memcpy(bitmap.bits(), field.constBits(), static_cast<size_t>(field.sizeInBytes()));
    Lightener lightener(bitmap, state.GraphicsEngine == CanvasGraphicsEngine);
    forEachLitRun(state, [&lightener](int y, int first, int last) { lightener.lightenRange(y, first, last); });
}

}  // namespace tessaly

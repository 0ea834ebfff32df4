#include "StimulusPicture.h"

#include "ModelState.h"
#include "Stimulus.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace tessaly {

namespace {

constexpr int lightened(int value) { return std::min(255, value + HighlightIncrement); }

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
            bitmap_.setPixel(x, y, qRgb(lightened(qRed(c)), qGreen(c), qBlue(c)));
            c = bitmap_.pixel(x, y);
            bitmap_.setPixel(x, y, qRgb(qRed(c), lightened(qGreen(c)), qBlue(c)));
            c = bitmap_.pixel(x, y);
            bitmap_.setPixel(x, y, qRgb(qRed(c), qGreen(c), lightened(qBlue(c))));
            return;
        }
        uchar* pixel = bits_ + y * stride_ + x * bytesPerPixel_;
        pixel[0] = static_cast<uchar>(lightened(pixel[0]));
        pixel[1] = static_cast<uchar>(lightened(pixel[1]));
        pixel[2] = static_cast<uchar>(lightened(pixel[2]));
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
            *byte = static_cast<uchar>(lightened(*byte));
    }

private:
    QImage& bitmap_;
    bool canvas_;
    uchar* bits_;
    qsizetype stride_;
    int bytesPerPixel_;
};

// The spot row by row: its run, or everything but its run when inverted.
void lightenSpot(Lightener& lightener, StimulusCentre centre, double radius, bool inverted)
{
    for (int y = 0; y < ModelState::FieldHeight; ++y) {
        const Run run = coveredRun(centre.x, centre.y - y, radius, ModelState::FieldWidth);
        if (!inverted) {
            lightener.lightenRange(y, run.first, run.last);
        } else if (run.first > run.last) {
            lightener.lightenRange(y, 0, ModelState::FieldWidth - 1);
        } else {
            lightener.lightenRange(y, 0, run.first - 1);
            lightener.lightenRange(y, run.last + 1, ModelState::FieldWidth - 1);
        }
    }
}

void lightenStimulated(Lightener& lightener, const ModelState& model)
{
    for (int y = 0; y < ModelState::FieldHeight; ++y)
        for (int x = 0; x < ModelState::FieldWidth; ++x)
            if (model.cache.stimulusMask[static_cast<size_t>(ModelState::pixelIndex(x, y))])
                lightener.lighten(x, y);
}


}  // namespace

void drawStimulusPicture(QImage& bitmap, const QImage& field, const ModelState& state)
{
    // Copied into the existing pixel memory: no allocation, no sharing with the field picture.
    std::memcpy(bitmap.bits(), field.constBits(), static_cast<size_t>(field.sizeInBytes()));
    const Parameters& p = state.parameters;
    Lightener lightener(bitmap, state.GraphicsEngine == CanvasGraphicsEngine);
    if (p.StimulusType == GratingStimulus)
        lightenStimulated(lightener, state);
    else
        lightenSpot(lightener, stimulusCentre(p), p.RadiusOfStimulus, p.InvertedStimulus != 0);
}

}  // namespace tessaly

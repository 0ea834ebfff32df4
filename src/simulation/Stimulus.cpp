#include "Stimulus.h"

#include "Model.h"
#include "ModelView.h"
#include "ReceptiveField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

constexpr int lightened(int value) { return std::min(255, value + HighlightIncrement); }

// The stimulus centre is the pixel (cx + floor(XOffset), cy - floor(YOffset)); offsets are
// kept as doubles so that a huge typed offset stays well defined.
struct StimulusCentre {
    double x, y;
};

StimulusCentre stimulusCentre(const Parameters& p)
{
    return {Model::CentreX + std::floor(p.StimulusXOffset),
            Model::CentreY - std::floor(p.StimulusYOffset)};
}

// A spot covers pixel (x, y) when sqrt(sx^2 + sy^2) <= radius. Along any row or column the
// covered pixels form one run around the centre; the run is found from the real-valued bound
// and then tightened by that exact test, so rows and columns agree pixel for pixel.
struct Run {
    int first = 0, last = -1;
};

Run coveredRun(double centre, double across, double radius, int size)
{
    if (!(radius >= 0.0))
        return {};
    const double remaining = radius * radius - across * across;
    if (!(remaining >= 0.0) && std::abs(across) > radius + 1.0)
        return {};
    const double half = std::sqrt(std::max(remaining, 0.0)) + 1.0;
    double first = std::max(0.0, std::ceil(centre - half));
    double last = std::min(double(size - 1), std::floor(centre + half));
    auto covered = [&](double position) {
        const double along = centre - position;
        return std::sqrt(along * along + across * across) <= radius;
    };
    while (first <= last && !covered(first))
        ++first;
    while (last >= first && !covered(last))
        --last;
    if (first > last)
        return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

// StimulusMap and its byte mask: the spot's run in every column, the rest the other value.
void fillSpot(Model& model, StimulusCentre centre, double radius, bool inverted)
{
    const double on = inverted ? 0.0 : 1.0;
    const double off = inverted ? 1.0 : 0.0;
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const Run run = coveredRun(centre.y, centre.x - x, radius, Model::FieldHeight);
        const auto start = static_cast<size_t>(Model::pixelIndex(x, 0));
        double* column = model.StimulusMap.data() + start;
        std::uint8_t* mask = model.stimulusMask.data() + start;
        const int runEnd = run.last + 1;
        std::fill(column, column + run.first, off);
        std::fill(column + run.first, column + runEnd, on);
        std::fill(column + runEnd, column + Model::FieldHeight, off);
        std::fill(mask, mask + run.first, static_cast<std::uint8_t>(inverted));
        std::fill(mask + run.first, mask + runEnd, static_cast<std::uint8_t>(!inverted));
        std::fill(mask + runEnd, mask + Model::FieldHeight, static_cast<std::uint8_t>(inverted));
    }
}

// Stripes across p = cos(theta) sx - sin(theta) sy of width 2 * radius; the stripe number is
// p / width rounded to the nearest integer, ties to even, and even stripes are stimulated. A
// stripe width of 0 gives no finite stripe number: every pixel counts as stripe 0.
void fillGrating(Model& model, StimulusCentre centre, double radius, double rotation, bool inverted)
{
    const double width = 2.0 * radius;
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const double sx = centre.x - x;
        const auto start = static_cast<size_t>(Model::pixelIndex(x, 0));
        for (int y = 0; y < Model::FieldHeight; ++y) {
            const double sy = centre.y - y;
            const double stripe = std::nearbyint((cosine * sx - sine * sy) / width);
            const bool even = !std::isfinite(stripe) || std::fmod(stripe, 2.0) == 0.0;
            const bool stimulated = even != inverted;
            model.StimulusMap[start + static_cast<size_t>(y)] = stimulated ? 1.0 : 0.0;
            model.stimulusMask[start + static_cast<size_t>(y)] = stimulated;
        }
    }
}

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
        for (int x = first; x <= last; ++x)
            lighten(x, y);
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
    for (int y = 0; y < Model::FieldHeight; ++y) {
        const Run run = coveredRun(centre.x, centre.y - y, radius, Model::FieldWidth);
        if (!inverted) {
            lightener.lightenRange(y, run.first, run.last);
        } else if (run.first > run.last) {
            lightener.lightenRange(y, 0, Model::FieldWidth - 1);
        } else {
            lightener.lightenRange(y, 0, run.first - 1);
            lightener.lightenRange(y, run.last + 1, Model::FieldWidth - 1);
        }
    }
}

void lightenStimulated(Lightener& lightener, const Model& model)
{
    for (int y = 0; y < Model::FieldHeight; ++y)
        for (int x = 0; x < Model::FieldWidth; ++x)
            if (model.stimulusMask[static_cast<size_t>(Model::pixelIndex(x, y))])
                lightener.lighten(x, y);
}

}  // namespace

void buildStimulus(Model& model, ModelView& view)
{
    buildReceptiveField(model, view);
    model.DelayOrderValid = 0;

    const Parameters& p = model.parameters;
    const bool inverted = p.InvertedStimulus != 0;
    const StimulusCentre centre = stimulusCentre(p);
    const bool grating = p.StimulusType == GratingStimulus;
    if (grating)
        fillGrating(model, centre, p.RadiusOfStimulus, model.StimulusRotationRadians, inverted);
    else
        fillSpot(model, centre, p.RadiusOfStimulus, inverted);

    // Copy into the existing pixel memory: no allocation, no sharing with the field picture.
    std::memcpy(model.StimulusBitmap.bits(), model.ReceptiveFieldBitmap.constBits(),
                static_cast<size_t>(model.ReceptiveFieldBitmap.sizeInBytes()));
    Lightener lightener(model.StimulusBitmap, model.GraphicsEngine == CanvasGraphicsEngine);
    if (grating)
        lightenStimulated(lightener, model);
    else
        lightenSpot(lightener, centre, p.RadiusOfStimulus, inverted);

    view.stimulusBuilt();
    if (p.ActivePage == static_cast<int>(Page::Stimulus))
        view.showBitmap(Page::Stimulus);
    if (model.PSTHInProgress == 0)
        blankPSTH(model, view);
    model.StimulusStale = false;
    model.PSTHStale = true;
}

}  // namespace tessaly

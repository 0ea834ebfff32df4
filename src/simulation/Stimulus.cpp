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

// A spot covers pixel (x, y) when sqrt(sx^2 + sy^2) <= radius. Column by column the covered
// rows form one run around the centre row, found from the largest covered squared distance.
void fillSpot(Model& model, StimulusCentre centre, double radius, double on, double off)
{
    std::fill(model.StimulusMap.begin(), model.StimulusMap.end(), off);
    if (!(radius >= 0.0))
        return;
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const double sx = centre.x - x;
        const double remaining = radius * radius - sx * sx;
        if (!(remaining >= 0.0) && std::abs(sx) > radius + 1.0)
            continue;
        // Candidate run from the real-valued bound, then tightened by the exact test.
        const double halfHeight = std::sqrt(std::max(remaining, 0.0)) + 1.0;
        const double first = std::max(0.0, std::ceil(centre.y - halfHeight));
        const double last = std::min(double(Model::FieldHeight - 1), std::floor(centre.y + halfHeight));
        double* column = model.StimulusMap.data() + static_cast<size_t>(Model::pixelIndex(x, 0));
        for (double y = first; y <= last; ++y) {
            const double sy = centre.y - y;
            if (std::sqrt(sx * sx + sy * sy) <= radius)
                column[static_cast<int>(y)] = on;
        }
    }
}

// Stripes across p = cos(theta) sx - sin(theta) sy of width 2 * radius; the stripe number is
// p / width rounded to the nearest integer, ties to even, and even stripes are stimulated. A
// stripe width of 0 gives no finite stripe number: every pixel counts as stripe 0.
void fillGrating(Model& model, StimulusCentre centre, double radius, double rotation, double on,
                 double off)
{
    const double width = 2.0 * radius;
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const double sx = centre.x - x;
        double* column = model.StimulusMap.data() + static_cast<size_t>(Model::pixelIndex(x, 0));
        for (int y = 0; y < Model::FieldHeight; ++y) {
            const double sy = centre.y - y;
            const double stripe = std::nearbyint((cosine * sx - sine * sy) / width);
            const bool even = !std::isfinite(stripe) || std::fmod(stripe, 2.0) == 0.0;
            column[y] = even ? on : off;
        }
    }
}

void lightenDirect(Model& model)
{
    QImage& bitmap = model.StimulusBitmap;
    const int bytesPerPixel = bitmap.depth() / 8;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        uchar* pixel = bitmap.scanLine(y);
        for (int x = 0; x < Model::FieldWidth; ++x, pixel += bytesPerPixel) {
            if (model.StimulusMap[static_cast<size_t>(Model::pixelIndex(x, y))] > 0.0) {
                pixel[0] = static_cast<uchar>(lightened(pixel[0]));
                pixel[1] = static_cast<uchar>(lightened(pixel[1]));
                pixel[2] = static_cast<uchar>(lightened(pixel[2]));
            }
        }
    }
}

// Canvas path: the pixel is read and written back three times, one channel lightened each time.
void lightenOnCanvas(Model& model)
{
    QImage& bitmap = model.StimulusBitmap;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        for (int x = 0; x < Model::FieldWidth; ++x) {
            if (!(model.StimulusMap[static_cast<size_t>(Model::pixelIndex(x, y))] > 0.0))
                continue;
            QRgb c = bitmap.pixel(x, y);
            bitmap.setPixel(x, y, qRgb(lightened(qRed(c)), qGreen(c), qBlue(c)));
            c = bitmap.pixel(x, y);
            bitmap.setPixel(x, y, qRgb(qRed(c), lightened(qGreen(c)), qBlue(c)));
            c = bitmap.pixel(x, y);
            bitmap.setPixel(x, y, qRgb(qRed(c), qGreen(c), lightened(qBlue(c))));
        }
    }
}

}  // namespace

void buildStimulus(Model& model, ModelView& view)
{
    buildReceptiveField(model, view);
    model.DelayOrderValid = 0;

    const Parameters& p = model.parameters;
    const bool inverted = p.InvertedStimulus != 0;
    const double on = inverted ? 0.0 : 1.0;
    const double off = inverted ? 1.0 : 0.0;
    const StimulusCentre centre = stimulusCentre(p);
    if (p.StimulusType == GratingStimulus)
        fillGrating(model, centre, p.RadiusOfStimulus, model.StimulusRotationRadians, on, off);
    else
        fillSpot(model, centre, p.RadiusOfStimulus, on, off);

    // Copy into the existing pixel memory: no allocation, no sharing with the field picture.
    std::memcpy(model.StimulusBitmap.bits(), model.ReceptiveFieldBitmap.constBits(),
                static_cast<size_t>(model.ReceptiveFieldBitmap.sizeInBytes()));
    if (model.GraphicsEngine == CanvasGraphicsEngine)
        lightenOnCanvas(model);
    else
        lightenDirect(model);

    if (p.ActivePage == static_cast<int>(Page::Stimulus))
        view.showBitmap(Page::Stimulus);
    if (model.PSTHInProgress == 0)
        blankPSTH(model, view);
    model.StimulusStale = false;
    model.PSTHStale = true;
}

}  // namespace tessaly

#include "ReceptiveField.h"

#include "Model.h"
#include "ModelView.h"
#include "NumberText.h"
#include "PlotPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tessaly {

namespace {

constexpr QRgb EdgeBlue = 0xff0000ff;
constexpr QRgb Black = 0xff000000;

// Bitwise, so that -0 and 0 (which give opposite infinities as a speed) count as different
// and a NaN input always rebuilds.
bool sameInputs(const Model::NeuronInputs& a, const Model::NeuronInputs& b)
{
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a.DistanceToSoma) == bits(b.DistanceToSoma)
        && bits(a.ExponentialDecay) == bits(b.ExponentialDecay)
        && bits(a.Parameter1) == bits(b.Parameter1) && bits(a.Parameter2) == bits(b.Parameter2)
        && a.GraphicsEngine == b.GraphicsEngine;
}

// The field ends at the second zero crossing of cos(omega L) beyond the centre: the walk
// counts sign changes from the centre column, the first one at the centre itself.
double findFieldRadius(const std::vector<double>& profile)
{
    int previousSign = 0;
    int changes = 0;
    for (int i = Model::CentreX; i < Model::FieldWidth; ++i) {
        const double value = profile[static_cast<size_t>(i)];
        const int sign = (value >= 0.0 || std::isnan(value)) ? 1 : -1;
        if (sign != previousSign)
            ++changes;
        if (changes > 2)
            return std::abs(0.5 * Model::FieldWidth - i);
        previousSign = sign;
    }
    return 0.0;
}

// Largest squared distance n whose distance sqrt(n) lies within the limit; -1 when none does.
std::int32_t largestSquaredDistanceWithin(double limit)
{
    constexpr std::int32_t maximum = Model::LargestSquaredDistance;
    if (!(limit >= 0.0))
        return -1;
    auto n = static_cast<std::int32_t>(std::min(limit * limit, double(maximum)));
    while (n < maximum && std::sqrt(double(n + 1)) <= limit)
        ++n;
    while (n >= 0 && std::sqrt(double(n)) > limit)
        --n;
    return n;
}

// Every pixel by its squared distance from the centre (a counting sort, stable in pixel
// order), and the list of the distances that occur. Made once, by the first build.
void makeDistanceTables(Model& model)
{
    std::vector<std::int32_t> start(Model::LargestSquaredDistance + 2, 0);
    for (int x = 0; x < Model::FieldWidth; ++x)
        for (int y = 0; y < Model::FieldHeight; ++y)
            ++start[static_cast<size_t>(Model::squaredDistanceOf(Model::pixelIndex(x, y))) + 1];
    for (size_t n = 0; n + 1 < start.size(); ++n) {
        if (start[n + 1] > 0)
            model.squaredDistances.push_back(static_cast<std::int32_t>(n));
        start[n + 1] += start[n];
    }
    std::int32_t* pixels = model.pixelsByDistance.data();
    for (std::int32_t index = 0; index < Model::FieldPixelCount; ++index)
        pixels[start[static_cast<size_t>(Model::squaredDistanceOf(index))]++] = index;
}

// The neuron's values of every distance inside the field, nearest first.
struct RadialComputation {
    double radius, distanceToSoma, speed, omega, decay;

    void computeInside(Model& model) const
    {
        for (const std::int32_t n : model.squaredDistances) {
            if (n > model.insideSquaredDistanceLimit)
                break;
            const double r = std::sqrt(static_cast<double>(n));
            const double pathLength = std::sqrt(r * r + distanceToSoma * distanceToSoma);
            const double primary = std::cos(omega * pathLength) * std::exp(-pathLength * decay);
            // The secondary weight attenuates the already attenuated primary weight once more.
            model.radialValues[static_cast<size_t>(n)] = {
                pathLength, pathLength / speed, primary,
                std::exp(-2.0 * pathLength * decay) * primary};
            if (!model.drawsPictures)
                continue;
            const bool onEdge = std::abs(r - radius) <= 1.0;
            const PixelColour colour = receptiveFieldColour(primary);
            model.radialColour[static_cast<size_t>(n)] =
                onEdge ? EdgeBlue : qRgb(colour.red, colour.green, colour.blue);
        }
    }
};

// Pixels outside the field: path length -1, delay and weights 0; inside: their distance's
// values. Written in pixel order, each column's lower half and the right half of the field
// copied from their mirror images at the centre, which hold the same distances.
void fillArrays(Model& model)
{
    double* pathLength = model.PathLength.data();
    double* delay = model.ArrivalDelay.data();
    double* primary = model.PrimaryWeight.data();
    double* secondary = model.SecondaryWeight.data();
    const Model::RadialValues* table = model.radialValues.data();
    const std::int32_t inside = model.insideSquaredDistanceLimit;
    size_t index = 0;
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const int mirror = 2 * Model::CentreX - x;
        if (mirror >= 0 && mirror < x) {
            const size_t from = static_cast<size_t>(mirror) * Model::FieldHeight;
            constexpr size_t bytes = sizeof(double) * Model::FieldHeight;
            std::memcpy(pathLength + index, pathLength + from, bytes);
            std::memcpy(delay + index, delay + from, bytes);
            std::memcpy(primary + index, primary + from, bytes);
            std::memcpy(secondary + index, secondary + from, bytes);
            index += Model::FieldHeight;
            continue;
        }
        const size_t columnStart = index;
        const std::int32_t dx = Model::CentreX - x;
        for (int y = 0; y < Model::FieldHeight; ++y, ++index) {
            const int rowMirror = 2 * Model::CentreY - y;
            const size_t from = rowMirror >= 0 && rowMirror < y
                                    ? columnStart + static_cast<size_t>(rowMirror) : index;
            const std::int32_t dy = Model::CentreY - y;
            if (from != index) {
                pathLength[index] = pathLength[from];
                delay[index] = delay[from];
                primary[index] = primary[from];
                secondary[index] = secondary[from];
            } else if (const std::int32_t n = dx * dx + dy * dy; n > inside) {
                pathLength[index] = -1.0;
                delay[index] = primary[index] = secondary[index] = 0.0;
            } else {
                const Model::RadialValues& v = table[n];
                pathLength[index] = v.pathLength;
                delay[index] = v.delay;
                primary[index] = v.primary;
                secondary[index] = v.secondary;
            }
        }
    }
}

QRgb colourAt(const Model& model, int x, int y)
{
    const int dx = Model::CentreX - x;
    const int dy = Model::CentreY - y;
    const std::int32_t n = dx * dx + dy * dy;
    if (n <= model.insideSquaredDistanceLimit)
        return model.radialColour[static_cast<size_t>(n)];
    return n <= model.ringSquaredDistanceLimit ? EdgeBlue : Black;  // the ring reaches beyond
}

// Direct pixel path: rows top to bottom, bytes blue, green, red in the bitmap's memory.
void drawDirect(Model& model)
{
    QImage& bitmap = model.ReceptiveFieldBitmap;
    const int bytesPerPixel = bitmap.depth() / 8;
    const int reach = static_cast<int>(std::sqrt(double(std::max(model.ringSquaredDistanceLimit, 0)))) + 1;
    const int firstColumn = std::max(0, Model::CentreX - reach);
    const int lastColumn = std::min(Model::FieldWidth - 1, Model::CentreX + reach);
    for (int y = 0; y < Model::FieldHeight; ++y) {
        uchar* row = bitmap.scanLine(y);
        const int mirror = 2 * Model::CentreY - y;
        if (mirror >= 0 && mirror < y) {
            // Row y has the same squared distances as the row mirrored at the centre.
            std::memcpy(row, bitmap.constScanLine(mirror), static_cast<size_t>(Model::FieldWidth * bytesPerPixel));
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(Model::FieldWidth * bytesPerPixel));
        if (model.ringSquaredDistanceLimit < 0 || std::abs(Model::CentreY - y) > reach)
            continue;
        uchar* pixel = row + firstColumn * bytesPerPixel;
        for (int x = firstColumn; x <= lastColumn; ++x, pixel += bytesPerPixel) {
            const QRgb c = colourAt(model, x, y);
            pixel[0] = static_cast<uchar>(qBlue(c));
            pixel[1] = static_cast<uchar>(qGreen(c));
            pixel[2] = static_cast<uchar>(qRed(c));
        }
    }
}

// Canvas path: every pixel set one by one through the bitmap's own pixel setter, the edge
// ring set a second time in blue.
void drawOnCanvas(Model& model)
{
    QImage& bitmap = model.ReceptiveFieldBitmap;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        for (int x = 0; x < Model::FieldWidth; ++x) {
            const auto index = static_cast<size_t>(Model::pixelIndex(x, y));
            const PixelColour c = receptiveFieldColour(model.PrimaryWeight[index]);
            bitmap.setPixel(x, y, qRgb(c.red, c.green, c.blue));
            if (colourAt(model, x, y) == EdgeBlue)
                bitmap.setPixel(x, y, EdgeBlue);
        }
    }
}

}  // namespace

PixelColour receptiveFieldColour(double primaryWeight)
{
    double v = 10.0 * primaryWeight;
    if (v > 1.0)
        v = 1.0;
    if (v < -1.0)
        v = -1.0;
    if (v < 0.0)
        return {floorToInt(-255.0 * v), 0, 0};
    // A NaN weight lands here; its colour saturates to black instead of being undefined.
    return {0, std::clamp(floorToInt(255.0 * v), 0, 255), 0};
}

void blankPSTH(Model& model, ModelView& view)
{
    if (model.drawsPictures)
        fillWhite(model.PSTHBitmap);
    std::fill(model.PSTHValues.begin() + 1, model.PSTHValues.end(), 0.0);
    view.psthCleared();
}

void buildReceptiveField(Model& model, ModelView& view)
{
    model.DelayOrderValid = 0;
    view.readNeuronParameters(model);

    const Parameters& p = model.parameters;
    const Model::NeuronInputs inputs{p.DistanceToSoma, p.ExponentialDecay, p.Parameter1,
                                     p.Parameter2, model.GraphicsEngine};
    if (!model.neuronBuilt || !sameInputs(inputs, model.builtNeuron)) {
        const double d = p.DistanceToSoma;
        const double omega = 2.0 * std::numbers::pi / (p.Parameter2 * p.Parameter1);
        for (int i = 0; i < Model::FieldWidth; ++i) {
            const int column = Model::CentreX - i;
            const double pathLength = std::sqrt(static_cast<double>(column * column) + d * d);
            model.RadialProfile[static_cast<size_t>(i)] = std::cos(omega * pathLength);
        }
        const double radius = findFieldRadius(model.RadialProfile);
        model.MaximumArrivalDelay = std::sqrt(radius * radius + d * d) / p.Parameter1;
        model.insideSquaredDistanceLimit = largestSquaredDistanceWithin(radius);
        model.ringSquaredDistanceLimit = largestSquaredDistanceWithin(radius + 1.0);

        if (model.squaredDistances.empty())
            makeDistanceTables(model);
        RadialComputation{radius, d, p.Parameter1, omega, p.ExponentialDecay}.computeInside(model);
        fillArrays(model);
        if (model.drawsPictures && model.GraphicsEngine == CanvasGraphicsEngine)
            drawOnCanvas(model);
        else if (model.drawsPictures)
            drawDirect(model);

        model.builtNeuron = inputs;
        model.neuronBuilt = true;
        model.neuronOrderBuilt = false;
        model.RadiusOfReceptiveFieldBuilt = radius;
    }

    view.receptiveFieldRadiusChanged(model.RadiusOfReceptiveFieldBuilt);
    model.parameters.RadiusOfReceptiveField = model.RadiusOfReceptiveFieldBuilt;

    if (p.ActivePage == static_cast<int>(Page::ReceptiveField))
        view.showBitmap(Page::ReceptiveField);
    if (model.PSTHInProgress == 0)
        blankPSTH(model, view);
    model.ReceptiveFieldStale = false;
    model.StimulusStale = true;
    model.PSTHStale = true;
}

}  // namespace tessaly

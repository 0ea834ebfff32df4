#include "ReceptiveField.h"

#include "Model.h"
#include "ModelView.h"
#include "NumberText.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tessaly {

namespace {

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

class RadialTable {
public:
    RadialTable(double radius, double distanceToSoma, double speed, double omega, double decay)
        : radius_(radius), d_(distanceToSoma), speed_(speed), omega_(omega), k_(decay)
    {
    }

    bool onEdge(std::int32_t n) const
    {
        return std::abs(std::sqrt(static_cast<double>(n)) - radius_) <= 1.0;
    }

    // The values of every pixel at squared distance n, computed once per build and n.
    void fill(Model& model, std::int32_t n) const
    {
        const auto i = static_cast<size_t>(n);
        if (model.radialCached[i])
            return;
        const double r = std::sqrt(static_cast<double>(n));
        const double pathLength = std::sqrt(r * r + d_ * d_);
        const double primary = std::cos(omega_ * pathLength) * std::exp(-pathLength * k_);
        model.radialPathLength[i] = pathLength;
        model.radialDelay[i] = pathLength / speed_;
        model.radialPrimary[i] = primary;
        // The secondary weight attenuates the already attenuated primary weight once more.
        model.radialSecondary[i] = std::exp(-2.0 * pathLength * k_) * primary;
        model.radialCached[i] = 1;
    }

private:
    double radius_, d_, speed_, omega_, k_;
};

// Largest n whose distance sqrt(n) still lies within radius + 1 (the edge ring's reach).
std::int32_t largestSquaredDistanceWithin(double limit)
{
    constexpr std::int32_t maximum = Model::LargestSquaredDistance;
    if (!(limit >= 0.0))
        return -1;
    std::int32_t n = static_cast<std::int32_t>(std::min(limit * limit, double(maximum)));
    while (n < maximum && std::sqrt(double(n + 1)) <= limit)
        ++n;
    while (n >= 0 && std::sqrt(double(n)) > limit)
        --n;
    return n;
}

void fillArrays(Model& model, const RadialTable& table, std::int32_t insideLimit)
{
    // Pixels outside the field: path length -1, delay and weights 0.
    std::fill(model.PathLength.begin(), model.PathLength.end(), -1.0);
    std::fill(model.ArrivalDelay.begin(), model.ArrivalDelay.end(), 0.0);
    std::fill(model.PrimaryWeight.begin(), model.PrimaryWeight.end(), 0.0);
    std::fill(model.SecondaryWeight.begin(), model.SecondaryWeight.end(), 0.0);
    std::fill(model.radialCached.begin(), model.radialCached.end(), 0);
    if (insideLimit < 0)
        return;
    const int reach = static_cast<int>(std::sqrt(double(insideLimit))) + 1;
    for (int x = std::max(0, Model::CentreX - reach);
         x <= std::min(Model::FieldWidth - 1, Model::CentreX + reach); ++x) {
        for (int y = std::max(0, Model::CentreY - reach);
             y <= std::min(Model::FieldHeight - 1, Model::CentreY + reach); ++y) {
            const auto index = static_cast<size_t>(Model::pixelIndex(x, y));
            const std::int32_t n = model.squaredCentreDistance[index];
            if (n > insideLimit)
                continue;
            table.fill(model, n);
            const auto i = static_cast<size_t>(n);
            model.PathLength[index] = model.radialPathLength[i];
            model.ArrivalDelay[index] = model.radialDelay[i];
            model.PrimaryWeight[index] = model.radialPrimary[i];
            model.SecondaryWeight[index] = model.radialSecondary[i];
        }
    }
}

PixelColour pixelColour(const Model& model, const RadialTable& table, std::int32_t insideLimit,
                        int x, int y)
{
    const auto index = static_cast<size_t>(Model::pixelIndex(x, y));
    const std::int32_t n = model.squaredCentreDistance[index];
    if (table.onEdge(n))
        return {0, 0, 255};
    if (n > insideLimit)
        return {0, 0, 0};
    return receptiveFieldColour(model.PrimaryWeight[index]);
}

// Direct pixel path: rows top to bottom, bytes blue, green, red in the bitmap's memory.
void drawDirect(Model& model, const RadialTable& table, std::int32_t insideLimit,
                std::int32_t ringLimit)
{
    QImage& bitmap = model.ReceptiveFieldBitmap;
    const int bytesPerPixel = bitmap.depth() / 8;
    const int reach = static_cast<int>(std::sqrt(double(std::max(ringLimit, 0)))) + 1;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        uchar* row = bitmap.scanLine(y);
        std::memset(row, 0, static_cast<size_t>(Model::FieldWidth * bytesPerPixel));
        if (ringLimit < 0 || std::abs(Model::CentreY - y) > reach)
            continue;
        for (int x = std::max(0, Model::CentreX - reach);
             x <= std::min(Model::FieldWidth - 1, Model::CentreX + reach); ++x) {
            const PixelColour c = pixelColour(model, table, insideLimit, x, y);
            uchar* pixel = row + x * bytesPerPixel;
            pixel[0] = static_cast<uchar>(c.blue);
            pixel[1] = static_cast<uchar>(c.green);
            pixel[2] = static_cast<uchar>(c.red);
        }
    }
}

// Canvas path: every pixel set one by one through the bitmap's own pixel setter, the edge
// ring set a second time in blue.
void drawOnCanvas(Model& model, const RadialTable& table, std::int32_t insideLimit)
{
    QImage& bitmap = model.ReceptiveFieldBitmap;
    for (int y = 0; y < Model::FieldHeight; ++y) {
        for (int x = 0; x < Model::FieldWidth; ++x) {
            const auto index = static_cast<size_t>(Model::pixelIndex(x, y));
            const std::int32_t n = model.squaredCentreDistance[index];
            const PixelColour c = n > insideLimit ? PixelColour{0, 0, 0}
                                                  : receptiveFieldColour(model.PrimaryWeight[index]);
            bitmap.setPixel(x, y, qRgb(c.red, c.green, c.blue));
            if (table.onEdge(n))
                bitmap.setPixel(x, y, qRgb(0, 0, 255));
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
    model.PSTHBitmap.fill(Qt::white);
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

        const RadialTable table(radius, d, p.Parameter1, omega, p.ExponentialDecay);
        const std::int32_t insideLimit = largestSquaredDistanceWithin(radius);
        const std::int32_t ringLimit = largestSquaredDistanceWithin(radius + 1.0);
        fillArrays(model, table, insideLimit);
        if (model.GraphicsEngine == CanvasGraphicsEngine)
            drawOnCanvas(model, table, insideLimit);
        else
            drawDirect(model, table, insideLimit, ringLimit);

        model.builtNeuron = inputs;
        model.neuronBuilt = true;
        model.neuronOrderBuilt = false;
        model.RadiusOfReceptiveFieldBuilt = radius;
        model.insideSquaredDistanceLimit = insideLimit;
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

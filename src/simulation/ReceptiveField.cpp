#include "ReceptiveField.h"

#include "Bits.h"
#include "FieldRadius.h"
#include "ModelState.h"
#include "ModelView.h"
#include "NumberFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

// Bitwise, so that -0 and 0 (which give opposite infinities as a speed) count as different
// and a NaN input always rebuilds.
bool sameInputs(const ModelState::Cache::NeuronInputs& a, const ModelState::Cache::NeuronInputs& b)
{
    auto bits = [](double v) { return bitsOf(v); };
    return bits(a.DistanceToSoma) == bits(b.DistanceToSoma)
        && bits(a.ExponentialDecay) == bits(b.ExponentialDecay)
        && bits(a.Parameter1) == bits(b.Parameter1) && bits(a.Parameter2) == bits(b.Parameter2)
        && a.GraphicsEngine == b.GraphicsEngine && a.palette == b.palette;
}

// Largest squared distance n whose distance sqrt(n) lies within the limit; -1 when none does.
std::int32_t largestSquaredDistanceWithin(double limit)
{
    constexpr std::int32_t maximum = ModelState::Cache::LargestSquaredDistance;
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
void makeDistanceTables(ModelState& model)
{
    std::vector<std::int32_t> start(ModelState::Cache::LargestSquaredDistance + 2, 0);
    for (int x = 0; x < ModelState::FieldWidth; ++x)
        for (int y = 0; y < ModelState::FieldHeight; ++y)
            ++start[static_cast<size_t>(
                        ModelState::Cache::squaredDistanceOf(ModelState::pixelIndex(x, y)))
                    + 1];
    for (size_t n = 0; n + 1 < start.size(); ++n) {
        if (start[n + 1] > 0)
            model.cache.squaredDistances.push_back(static_cast<std::int32_t>(n));
        start[n + 1] += start[n];
    }
    std::int32_t* pixels = model.cache.pixelsByDistance.data();
    for (std::int32_t index = 0; index < ModelState::FieldPixelCount; ++index)
        pixels[start[static_cast<size_t>(ModelState::Cache::squaredDistanceOf(index))]++] = index;
}

std::uint32_t radialColourOf(double r, double primary, double radius, const Palette& palette);

// The neuron's values of every distance inside the field, nearest first.
struct RadialComputation {
    double radius, distanceToSoma, speed, omega, decay;

    void computeInside(ModelState& model) const
    {
        for (const std::int32_t n : model.cache.squaredDistances) {
            if (n > model.cache.insideSquaredDistanceLimit)
                break;
            const double r = std::sqrt(static_cast<double>(n));
            const double pathLength = std::sqrt(r * r + distanceToSoma * distanceToSoma);
            const double primary = std::cos(omega * pathLength) * std::exp(-pathLength * decay);
            // The secondary weight attenuates the already attenuated primary weight once more.
            model.cache.radialValues[static_cast<size_t>(n)] = {
                pathLength, pathLength / speed, primary,
                std::exp(-2.0 * pathLength * decay) * primary};
            if (model.pictures)
                model.cache.radialColour[static_cast<size_t>(n)] = radialColourOf(r, primary, radius, *model.palette);
        }
    }
};

// The colour of every pixel at distance r from the centre: the edge ring's, or its weight's.
std::uint32_t radialColourOf(double r, double primary, double radius, const Palette& palette)
{
    if (std::abs(r - radius) <= 1.0)
        return opaqueRgb(palette.edge);
    const PixelColour colour = receptiveFieldColour(primary, palette);
    return opaqueRgb(colour.red, colour.green, colour.blue);
}

// Pixels outside the field: path length -1, delay and weights 0; inside: their distance's
// values. Written in pixel order, each column's lower half and the right half of the field
// copied from their mirror images at the centre, which hold the same distances. Columns
// beyond the field's reach hold no pixel of it; their zeros are written only where an earlier
// field may have left other values.
void fillArrays(ModelState& model)
{
    double* pathLength = model.PathLength.data();
    double* delay = model.ArrivalDelay.data();
    double* primary = model.PrimaryWeight.data();
    double* secondary = model.SecondaryWeight.data();
    const ModelState::Cache::RadialValues* table = model.cache.radialValues.data();
    const std::int32_t inside = model.cache.insideSquaredDistanceLimit;
    const int reach = inside < 0 ? -1 : static_cast<int>(std::sqrt(static_cast<double>(inside)));
    constexpr size_t height = ModelState::FieldHeight;
    size_t index = 0;
    for (int x = 0; x < ModelState::FieldWidth; ++x, index += height) {
        const std::int32_t dx = ModelState::CentreX - x;
        if (std::abs(dx) > reach) {
            std::fill_n(pathLength + index, height, -1.0);
            if (std::abs(dx) <= model.cache.weightsColumnReach)
                for (double* array : {delay, primary, secondary})
                    std::fill_n(array + index, height, 0.0);
            continue;
        }
        const int mirror = 2 * ModelState::CentreX - x;
        if (mirror >= 0 && mirror < x) {
            const size_t from = static_cast<size_t>(mirror) * height;
            for (double* array : {pathLength, delay, primary, secondary})
                std::memcpy(array + index, array + from, sizeof(double) * height);
            continue;
        }
        for (size_t y = 0; y < height; ++y) {
            const size_t at = index + y;
            const int rowMirror = 2 * ModelState::CentreY - static_cast<int>(y);
            const size_t from = rowMirror >= 0 && rowMirror < static_cast<int>(y)
                                    ? index + static_cast<size_t>(rowMirror) : at;
            const std::int32_t dy = ModelState::CentreY - static_cast<std::int32_t>(y);
            if (from != at) {
                pathLength[at] = pathLength[from];
                delay[at] = delay[from];
                primary[at] = primary[from];
                secondary[at] = secondary[from];
            } else if (const std::int32_t n = dx * dx + dy * dy; n > inside) {
                pathLength[at] = -1.0;
                delay[at] = primary[at] = secondary[at] = 0.0;
            } else {
                const ModelState::Cache::RadialValues& v = table[n];
                pathLength[at] = v.pathLength;
                delay[at] = v.delay;
                primary[at] = v.primary;
                secondary[at] = v.secondary;
            }
        }
    }
    model.cache.weightsColumnReach = reach;
}

}  // namespace

PixelColour receptiveFieldColour(double primaryWeight, const Palette& palette)
{
    double v = 10.0 * primaryWeight;
    if (v > 1.0)
        v = 1.0;
    if (v < -1.0)
        v = -1.0;
    const Rgb& zone = v < 0.0 ? palette.off : palette.on;
    const double strength = v < 0.0 ? -v : v;
    // A NaN weight lands on the ON side; its colour saturates to black instead of being
    // undefined. A channel the zone lacks stays 0 whatever the strength.
    const auto scaled = [strength](std::uint8_t channel) {
        return channel == 0 ? 0 : std::clamp(floorToInt(channel * strength), 0, 255);
    };
    return {scaled(zone.red), scaled(zone.green), scaled(zone.blue)};
}

void recolourReceptiveField(ModelState& model)
{
    if (!model.cache.neuronBuilt || !model.pictures)
        return;
    const double radius = model.cache.RadiusOfReceptiveFieldBuilt;
    for (const std::int32_t n : model.cache.squaredDistances) {
        if (n > model.cache.insideSquaredDistanceLimit)
            break;
        const double r = std::sqrt(static_cast<double>(n));
        model.cache.radialColour[static_cast<size_t>(n)] =
            radialColourOf(r, model.cache.radialValues[static_cast<size_t>(n)].primary, radius, *model.palette);
    }
    model.pictures->drawReceptiveField(model);
    model.cache.builtNeuron.palette = model.palette;
}

void blankPSTH(ModelState& model, ModelView& view)
{
    if (model.pictures)
        model.pictures->blankPSTHPlot();
    std::fill(model.PSTHValues.begin() + 1, model.PSTHValues.end(), 0.0);
    view.psthCleared();
}

void buildReceptiveField(ModelState& model, ModelView& view)
{
    model.DelayOrderValid = 0;
    view.readNeuronParameters(model);  // settled here: `inputs` below is taken from what it wrote

    const Parameters& p = model.parameters;
    const ModelState::Cache::NeuronInputs inputs{p.DistanceToSoma, p.ExponentialDecay,
                                                 p.Parameter1, p.Parameter2, model.GraphicsEngine,
                                                 model.palette};
    if (!model.cache.neuronBuilt || !sameInputs(inputs, model.cache.builtNeuron)) {
        const double d = p.DistanceToSoma;
        const double omega = dendriticWaveNumber(p.Parameter1, p.Parameter2);
        fillRadialProfile(model.RadialProfile, d, p.Parameter1, p.Parameter2);
        const double radius = fieldZonesOfProfile(model.RadialProfile).fieldRadius;
        model.MaximumArrivalDelay = std::sqrt(radius * radius + d * d) / p.Parameter1;
        model.cache.insideSquaredDistanceLimit = largestSquaredDistanceWithin(radius);
        model.cache.ringSquaredDistanceLimit = largestSquaredDistanceWithin(radius + 1.0);

        if (model.cache.squaredDistances.empty())
            makeDistanceTables(model);
        RadialComputation{radius, d, p.Parameter1, omega, p.ExponentialDecay}.computeInside(model);
        fillArrays(model);
        model.cache.RadiusOfReceptiveFieldBuilt = radius;  // before the picture, which shows it
        if (model.pictures)
            model.pictures->drawReceptiveField(model);

        model.cache.builtNeuron = inputs;
        model.cache.neuronBuilt = true;
        model.cache.neuronOrderBuilt = false;
    }

    // Leaves floor(radius) in RadiusOfReceptiveField; the next line settles the exact radius.
    view.receptiveFieldRadiusChanged(model.cache.RadiusOfReceptiveFieldBuilt);
    model.parameters.RadiusOfReceptiveField = model.cache.RadiusOfReceptiveFieldBuilt;

    if (p.ActivePage == static_cast<int>(Page::ReceptiveField))
        view.showBitmap(Page::ReceptiveField);
    if (model.PSTHInProgress == 0)
        blankPSTH(model, view);
    model.ReceptiveFieldStale = false;
    model.StimulusStale = true;
    model.PSTHStale = true;
}

}  // namespace tessaly

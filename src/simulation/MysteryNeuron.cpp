#include "MysteryNeuron.h"

#include "FieldRadius.h"
#include "NumberFormat.h"
#include "Parameters.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tessaly {

namespace {

// The drawn ranges: inside the editors' ranges (distance 0 .. 50, Parameter #1 0 .. 26,
// Parameter #2 0 .. 15, attenuation 0 .. 1 in steps of 0.001), leaving out the speed and
// period 0, which give no field at all. A distance of 0 is drawn but refused (see usableField),
// so that the neurons of the seeds that never drew it stay what they were.
constexpr int DistanceToSomaRange[] = {0, 50};
// At distance 0 the centre pixel's delay is 0, and a pixel with delay 0 takes no part: a
// small centred spot would then "not cover" the field.
constexpr int LeastDistanceToSoma = 1;
constexpr int Parameter1Range[] = {1, 26};
constexpr int Parameter2Range[] = {1, 15};

// Zones narrower than this many pixels, or a wave shorter than twice that, would be drawn as
// a moire of single pixels rather than as rings.
constexpr double NarrowestZone = 8.0;
// A centre weight this close to zero leaves the centre's sign to the last digits.
constexpr double SmallestCentreCosine = 0.25;
// Attenuation in thousandths: at least a little, and at most so much that the field's edge
// keeps exp(-3) of the weight it would have without attenuation, so that probing the
// surround with a spot still changes the spike frequency measurably.
constexpr int LeastAttenuation = 5;
constexpr int MostAttenuation = 80;
constexpr double AttenuationAtEdge = 3.0;

constexpr int Attempts = 10000;

// A whole number from first to last, both included. The remainder's bias is below 2^-57 for
// these short ranges.
int drawInteger(std::mt19937_64& random, int first, int last)
{
    const auto count = static_cast<std::uint64_t>(last - first + 1);
    return first + static_cast<int>(random() % count);
}

bool usableField(double distanceToSoma, double parameter1, double parameter2, const FieldZones& zones)
{
    const double wavelength = parameter1 * parameter2;
    const double centreCosine =
        std::cos(dendriticWaveNumber(parameter1, parameter2) * distanceToSoma);
    return distanceToSoma >= LeastDistanceToSoma && zones.fieldRadius >= MysteryRadiusMinimum && zones.fieldRadius <= MysteryRadiusMaximum
        && wavelength >= 2.0 * NarrowestZone && zones.centreRadius >= NarrowestZone
        && zones.fieldRadius - zones.centreRadius >= NarrowestZone
        && std::abs(centreCosine) >= SmallestCentreCosine;
}

}  // namespace

MysteryNeuron drawMysteryNeuron(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    MysteryNeuron neuron;
    neuron.seed = seed;
    neuron.onCentre = (random() >> 63) == 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int distance = drawInteger(random, DistanceToSomaRange[0], DistanceToSomaRange[1]);
        const int speed = drawInteger(random, Parameter1Range[0], Parameter1Range[1]);
        const int period = drawInteger(random, Parameter2Range[0], Parameter2Range[1]);
        const FieldZones zones = receptiveFieldZones(distance, speed, period);
        if (!usableField(distance, speed, period, zones)
            || centreZoneIsOn(distance, speed, period) != neuron.onCentre)
            continue;

        const double edgePathLength = std::hypot(zones.fieldRadius, double(distance));
        const int mostAttenuation = std::clamp(
            static_cast<int>(std::floor(1000.0 * AttenuationAtEdge / edgePathLength)),
            LeastAttenuation, MostAttenuation);
        neuron.DistanceToSoma = distance;
        neuron.Parameter1 = speed;
        neuron.Parameter2 = period;
        neuron.ExponentialDecay = drawInteger(random, LeastAttenuation, mostAttenuation) / 1000.0;
        neuron.radius = zones.fieldRadius;
        return neuron;
    }
    // Not reached for any seed tried: about half of all draws are usable. The default neuron
    // keeps the exercise going should a seed ever miss every time.
    const Parameters& defaults = DefaultParameters;
    neuron.DistanceToSoma = defaults.DistanceToSoma;
    neuron.ExponentialDecay = defaults.ExponentialDecay;
    neuron.Parameter1 = defaults.Parameter1;
    neuron.Parameter2 = defaults.Parameter2;
    neuron.radius =
        receptiveFieldZones(defaults.DistanceToSoma, defaults.Parameter1, defaults.Parameter2)
            .fieldRadius;
    neuron.onCentre =
        centreZoneIsOn(defaults.DistanceToSoma, defaults.Parameter1, defaults.Parameter2);
    return neuron;
}

std::uint64_t freshMysterySeed()
{
    std::random_device device;
    return 1 + (static_cast<std::uint64_t>(device()) % 999999);
}

std::string typedSeedRangeMessage()
{
    return "Please enter a whole number from " + std::to_string(SmallestTypedSeed) + " to "
        + std::to_string(LargestTypedSeed) + ".";
}

void applyMysteryNeuron(const MysteryNeuron& neuron, Parameters& parameters)
{
    parameters.DistanceToSoma = neuron.DistanceToSoma;
    parameters.ExponentialDecay = neuron.ExponentialDecay;
    parameters.Parameter1 = neuron.Parameter1;
    parameters.Parameter2 = neuron.Parameter2;
    parameters.RadiusOfReceptiveField = neuron.radius;
}

std::string mysteryAnswerHeader()
{
    return "Seed\tDistanceToSoma\tExponentialDecay\tParameter1\tParameter2\t"
           "RadiusOfReceptiveField\tCentre\n";
}

std::string mysteryAnswerLine(const MysteryNeuron& neuron)
{
    std::string line = std::to_string(neuron.seed);
    for (double value : {neuron.DistanceToSoma, neuron.ExponentialDecay, neuron.Parameter1,
                         neuron.Parameter2, neuron.radius})
        line += '\t' + numberText(value);
    return line + (neuron.onCentre ? "\tON\n" : "\tOFF\n");
}

}  // namespace tessaly

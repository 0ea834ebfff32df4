/*
 * Derives receptive-field zones from the dendritic wave. The wave number comes from the two neuron
 * parameters, and the radial profile samples cos(omega L) along the centre row.
 * fieldZonesOfProfile reads the centre and field radii off the profile's sign changes.
 * receptiveFieldZones chains these steps without a model, and centreZoneIsOn looks only at the
 * centre pixel's weight.
 */
#include "FieldRadius.h"

#include "ModelState.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tessaly {

double dendriticWaveNumber(double parameter1, double parameter2)
{
    // Parameters 5 and 8 give omega = 2 pi / 40, a wavelength of 40 pixels.
    return 2.0 * std::numbers::pi / (parameter2 * parameter1);
}

void fillRadialProfile(std::span<double> profile, double distanceToSoma, double parameter1,
                       double parameter2)
{
    const double omega = dendriticWaveNumber(parameter1, parameter2);
    const double d = distanceToSoma;
    for (int i = 0; i < ModelState::FieldWidth; ++i) {
        const int column = ModelState::CentreX - i;
        const double pathLength = std::sqrt(static_cast<double>(column * column) + d * d);
        profile[static_cast<size_t>(i)] = std::cos(omega * pathLength);
    }
}

FieldZones fieldZonesOfProfile(std::span<const double> profile)
{
    FieldZones zones;
    int previousSign = 0;
    int changes = 0;
    for (int i = ModelState::CentreX; i < ModelState::FieldWidth; ++i) {
        const double value = profile[static_cast<size_t>(i)];
        // previousSign starts at 0, so the centre column itself is the first change.
        const int sign = (value >= 0.0 || std::isnan(value)) ? 1 : -1;
        if (sign != previousSign)
            ++changes;
        const double distance = std::abs(0.5 * ModelState::FieldWidth - i);
        if (changes == 2 && sign != previousSign)
            zones.centreRadius = distance;
        if (changes > 2) {
            zones.fieldRadius = distance;
            return zones;
        }
        previousSign = sign;
    }
    return zones;
}

FieldZones receptiveFieldZones(double distanceToSoma, double parameter1, double parameter2)
{
    std::array<double, ModelState::FieldWidth> profile{};
    fillRadialProfile(profile, distanceToSoma, parameter1, parameter2);
    return fieldZonesOfProfile(profile);
}

bool centreZoneIsOn(double distanceToSoma, double parameter1, double parameter2)
{
    // Written as !(x < 0) so that a NaN weight counts as ON.
    return !(std::cos(dendriticWaveNumber(parameter1, parameter2) * distanceToSoma) < 0.0);
}

}  // namespace tessaly

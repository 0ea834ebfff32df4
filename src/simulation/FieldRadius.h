#pragma once

#include <span>

namespace tessaly {

// The wave number omega = 2 pi / (Parameter1 * Parameter2) of the dendritic response wave:
// its spatial wavelength is the propagation speed times the period.
double dendriticWaveNumber(double parameter1, double parameter2);

// cos(omega L) for every column of the centre row, L = sqrt(d^2 + distanceToSoma^2) being the
// dendritic path length of a pixel d columns from the centre. One entry per field column.
void fillRadialProfile(std::span<double> profile, double distanceToSoma, double parameter1,
                       double parameter2);

// Where the zones of the field end, in pixels from the centre; 0 when the profile does not
// change sign often enough before the right edge of the field.
struct FieldZones {
    double centreRadius = 0.0;  // first zero crossing beyond the centre: the centre zone's edge
    double fieldRadius = 0.0;   // second one: the surround's edge, the field's radius
};

// Walks the profile from the centre column to the right edge counting sign changes, the
// first one at the centre column itself (a zero or a NaN counts as positive).
FieldZones fieldZonesOfProfile(std::span<const double> profile);

// The zones a receptive field build finds for these neuron parameters, without a model.
FieldZones receptiveFieldZones(double distanceToSoma, double parameter1, double parameter2);

// Whether the centre pixel's weight cos(omega * distanceToSoma) draws green (ON); a NaN
// weight counts as ON, as in the picture.
bool centreZoneIsOn(double distanceToSoma, double parameter1, double parameter2);

}  // namespace tessaly

#pragma once

namespace tessaly {

struct Parameters;

// The limits a loaded parameter set gets before it is shown and computed: negative field
// values become 1, a spontaneous activity at or below 0 becomes 0, a time scale at or below 0
// becomes 1, a negative stimulus size 0 and an unknown stimulus type the circular spot.
// A NaN passes every limit unchanged.
void limitLoadedParameters(Parameters& parameters);

// Degrees to radians, evaluated in extended precision and stored as a double.
double rotationRadians(double degrees);

}  // namespace tessaly

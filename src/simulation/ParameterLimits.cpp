/*
 * Applies the start-up limits to a loaded parameter set and converts the rotation angle from
 * degrees for the pictures.
 */
#include "ParameterLimits.h"

#include "Parameters.h"

#include <initializer_list>
#include <numbers>

namespace tessaly {

void limitLoadedParameters(Parameters& p)
{
    for (double* value : {&p.RadiusOfReceptiveField, &p.DistanceToSoma, &p.Parameter1, &p.Parameter2})
        if (*value < 0.0)
            *value = 1.0;
    if (p.SpontaneousActivity <= 0.0)
        p.SpontaneousActivity = 0.0;
    if (p.TimeScale <= 0.0)
        p.TimeScale = 1.0;
    if (p.RadiusOfStimulus < 0.0)
        p.RadiusOfStimulus = 0.0;
    if (p.StimulusType != CircularStimulus && p.StimulusType != GratingStimulus)
        p.StimulusType = CircularStimulus;
}

double rotationRadians(double degrees)
{
    // The product and the division run in long double and round to double once; 90 degrees gives
    // about 1.5707963267948966.
    return static_cast<double>(static_cast<long double>(degrees) * std::numbers::pi_v<long double>
                               / 180.0L);
}

}  // namespace tessaly

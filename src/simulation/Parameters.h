#pragma once

#include <cstdint>

namespace tessaly {

// The user's parameter set. Member names are the keys of the settings and parameter files.
// Lengths are in pixels of the field, times in the model's own time unit.
struct Parameters {
    double RadiusOfReceptiveField = 106.0;  // derived: every receptive field build overwrites it
    double DistanceToSoma = 18.0;           // distance from the field plane to the soma
    double ExponentialDecay = 0.05;         // dendritic attenuation per unit of path length
    double Parameter1 = 11.0;               // propagation speed: path length per time unit
    double Parameter2 = 13.0;               // period of the dendritic response wave
    double RadiusOfStimulus = 36.0;         // spot radius; half the stripe width of a grating
    double StimulusXOffset = 0.0;           // positive to the right
    double StimulusYOffset = 30.0;          // positive upwards
    std::int32_t StimulusType = 1;          // 1 circular spot, 2 grating
    double StimulusRotationAngle = 0.0;     // grating orientation in degrees
    std::int32_t InvertedStimulus = 0;      // 1 swaps stimulated and unstimulated areas
    double SpontaneousActivity = 30.0;      // spike frequency without stimulation
    double TimeScale = 0.3;                 // time per PSTH bin
    std::int32_t turn_off_signal_PSTH_response = 0;  // bin of the switch-off, set by every PSTH
    std::int32_t begin_PSTH_circular_stimulus_of_variable_radius_experiment = 0;
    std::int32_t end_PSTH_circular_stimulus_of_variable_radius_experiment = 30;  // first bin after
    std::int32_t ActivePage = 1;  // 1 receptive field, 2 stimulus, 3 PSTH, 4 experiment
};

// The constant defaults, kept for the whole run beside the current values.
inline constexpr Parameters DefaultParameters{};

inline constexpr std::int32_t DefaultGraphicsEngine = 1;
inline constexpr std::int32_t CanvasGraphicsEngine = 2;  // any other value: direct pixel path

enum StimulusKind : std::int32_t { CircularStimulus = 1, GratingStimulus = 2 };

}  // namespace tessaly

#pragma once

#include "Parameters.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

// What "Save neuron parameters" writes: the editors' texts already read as numbers and the
// states of the stimulus radio buttons and the inversion check box.
struct ParameterFileValues {
    double RadiusOfReceptiveField = DefaultParameters.RadiusOfReceptiveField;
    double ExponentialDecay = DefaultParameters.ExponentialDecay;
    double DistanceToSoma = DefaultParameters.DistanceToSoma;
    double Parameter1 = DefaultParameters.Parameter1;
    double Parameter2 = DefaultParameters.Parameter2;
    bool CircularStimulus = true;
    bool GratingStimulus = false;
    double RadiusOfStimulus = DefaultParameters.RadiusOfStimulus;
    double StimulusXOffset = DefaultParameters.StimulusXOffset;
    double StimulusYOffset = DefaultParameters.StimulusYOffset;
    double RotationOfStimulus = DefaultParameters.StimulusRotationAngle;
    std::int32_t InvertedStimulus = DefaultParameters.InvertedStimulus;
    double SpontaneousActivity = DefaultParameters.SpontaneousActivity;
    double TimeScale = DefaultParameters.TimeScale;
    // Saved as well so that a grating and its rotation load back as they were saved.
    std::int32_t StimulusType = DefaultParameters.StimulusType;
    double StimulusRotationAngle = DefaultParameters.StimulusRotationAngle;
};

// The values a save would write for this parameter set, for callers without editors.
ParameterFileValues parameterFileValuesFrom(const Parameters& parameters);

// Writes every key into the file at path (used as given), keeping the file's other sections
// and keys; a new file gets the sections ReceptiveField, Stimulus, PSTH. The file is replaced
// in one atomic step. An existing file that cannot be read gives an error and writes nothing.
std::optional<QString> saveParameterFile(const QString& path, const ParameterFileValues& values);

struct ParameterFileRead {
    Parameters parameters = DefaultParameters;
    std::optional<QString> error;  // set when the file cannot be read; then change nothing
};

// Every settings key but the graphics engine, with start-up defaults for missing or
// unparsable ones; any readable text file loads. A missing file is an error here.
ParameterFileRead readParameterFile(const QString& path);

}  // namespace tessaly

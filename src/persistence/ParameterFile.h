#pragma once

#include "AtomicFile.h"
#include "ParameterFileReader.h"
#include "Parameters.h"
#include "Result.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

// What "Save neuron parameters" writes: the editors' texts already read as numbers, the
// inversion check box, and the states of the stimulus radio buttons, which the file holds as
// a pair. The type and the rotation are saved under their settings keys as well, so that a
// grating and its rotation load back as they were saved.
struct ParameterFileValues {
    Parameters parameters = DefaultParameters;
    bool CircularStimulus = true;
    bool GratingStimulus = false;
};

// The values a save would write for this parameter set, for callers without editors.
ParameterFileValues parameterFileValuesFrom(const Parameters& parameters);

// parameterFileTooLargeMessage of the path in the system's own separators.
QString tooLargeMessage(const QString& path);
// The file as read, with tooLargeMessage as the error of one beyond the size limit.
FileText withTooLargeMessage(const QString& path, FileText file);
// "The file \"path\" holds no Tessaly neuron parameters."
QString noParametersMessage(const QString& path);

// Writes every key into the file at path (used as given), keeping the file's other sections
// and keys; a new file, a device or a FIFO gets the sections ReceptiveField, Stimulus, PSTH.
// The file is replaced through writeFileAtomically. An existing file that cannot be read, or
// one larger than the size limit, gives an error and writes nothing.
Result<void> saveParameterFile(const QString& path, const ParameterFileValues& values,
                               std::optional<qint64> sizeLimit = {});

// What a parameter file holds.
struct ParameterFileRead {
    Parameters parameters = DefaultParameters;
    // Whether the file holds any of the keys that are read (in its own section), even one
    // whose value does not parse; a file without any is no parameter file at all.
    bool holdsParameterKeys = false;
};

// Every settings key but the graphics engine, with start-up defaults for missing or
// unparsable ones; any readable text file loads. A missing file is an error here, and so is a
// file larger than the size limit, when one is given; then nothing should change.
Result<ParameterFileRead> readParameterFile(const QString& path,
                                            std::optional<qint64> sizeLimit = {});

}  // namespace tessaly

#pragma once

#include "ParameterTable.h"
#include "Parameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A parameter's value as its edit, the settings file and a parameter file write it: the
// general number format, whole numbers for the integer values.
std::string parameterValueText(const Parameters& parameters, const ParameterRow& row);

// One line of a saved parameter file.
struct ParameterFileEntry {
    std::string_view section;
    std::string_view key;
    std::string text;
};

// What "Save neuron parameters" writes, in its order: every value the file holds under its
// file key in the order of the table, the stimulus kind as the radio buttons' pair
// CircularStimulus/GratingStimulus, then the values also written under their settings key.
std::vector<ParameterFileEntry> parameterFileEntries(const Parameters& parameters, bool circularStimulus,
                                                     bool gratingStimulus);

// The bytes of a new file holding the entries: each section once, in the order of its first
// entry, as "[Section]" and its "key=value" lines, a blank line between two sections, every
// line ending in "\n".
std::string newParameterFileText(const std::vector<ParameterFileEntry>& entries);

}  // namespace tessaly

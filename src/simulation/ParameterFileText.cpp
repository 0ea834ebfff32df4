/*
 * Turns a parameter set into the entries of a saved parameter file, then those entries into the
 * file's text. parameterFileEntries walks the parameter table twice to fix the entry order,
 * parameterValueText formats each value by its row's type, and newParameterFileText groups the
 * finished entries under their sections.
 */
#include "ParameterFileText.h"

#include "NumberFormat.h"

#include <algorithm>

namespace tessaly {

std::string parameterValueText(const Parameters& parameters, const ParameterRow& row)
{
    // Only the member pointer of the row's type is set, so the type decides which one is read.
    return row.type == ValueType::Float ? numberText(parameters.*row.number)
                                        : std::to_string(parameters.*row.integer);
}

std::vector<ParameterFileEntry> parameterFileEntries(const Parameters& parameters, bool circularStimulus,
                                                     bool gratingStimulus)
{
    std::vector<ParameterFileEntry> entries;
    for (const ParameterRow& row : parameterTable()) {
        // The stimulus type has no file key of its own: it becomes two 0/1 flags taken from the
        // caller's arguments, not from parameters.StimulusType.
        if (row.integer == &Parameters::StimulusType) {
            entries.push_back({row.section, "CircularStimulus", circularStimulus ? "1" : "0"});
            entries.push_back({row.section, "GratingStimulus", gratingStimulus ? "1" : "0"});
        } else if (!row.fileKey.empty()) {
            entries.push_back({row.section, row.fileKey, parameterValueText(parameters, row)});
        }
    }
    // A second pass, so every value also written under its settings key comes after all the
    // file-key entries.
    for (const ParameterRow& row : parameterTable())
        if (row.alsoUnderKey)
            entries.push_back({row.section, row.key, parameterValueText(parameters, row)});
    return entries;
}

std::string newParameterFileText(const std::vector<ParameterFileEntry>& entries)
{
    // Each section is kept once, in the order its first entry appears; later entries of that
    // section are still gathered under it below.
    std::vector<std::string_view> sections;
    for (const ParameterFileEntry& entry : entries)
        if (std::find(sections.begin(), sections.end(), entry.section) == sections.end())
            sections.push_back(entry.section);
    std::string text;
    for (const std::string_view section : sections) {
        // Before every header but the first, this extra line feed leaves one blank line after the
        // previous section's last line.
        if (!text.empty())
            text += '\n';
        text += '[';
        text += section;
        text += "]\n";
        for (const ParameterFileEntry& entry : entries)
            if (entry.section == section)
                text += std::string(entry.key) + '=' + entry.text + '\n';
    }
    return text;
}

}  // namespace tessaly

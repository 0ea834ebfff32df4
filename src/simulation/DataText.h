#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The number files and tables the front ends save, as plain bytes (persistence's ExportText.h
// offers them as Qt strings, the browser's module as they are).

// "i" separator value "\r\n" for every value, i counting from 0, each value in the general
// number format: the PSTH data file with ", ", the clipboard's lines with "\t ".
std::string numberedLinesText(const std::vector<double>& values, std::string_view separator);

// The experiment's rows for a field of this radius: the header "radius" separator
// "average_spike_frequency", then "radius" separator "average" for radii 1 .. floor(fieldRadius)
// - 1 within the values, each average in its shortest text; every row ends with "\n".
std::string experimentTableText(const std::vector<double>& values, double fieldRadius, char separator);

}  // namespace tessaly

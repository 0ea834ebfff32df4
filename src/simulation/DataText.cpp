/*
 * Turns lists of values into the text of the number files and the experiment table that the front
 * ends save.
 */
#include "DataText.h"

#include "Experiment.h"
#include "NumberFormat.h"

#include <algorithm>

namespace tessaly {

std::string numberedLinesText(const std::vector<double>& values, std::string_view separator)
{
    std::string text;
    // About 24 bytes a line, an estimate to spare most reallocations.
    text.reserve(values.size() * 24);
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(i);
        text += separator;
        text += numberText(values[i]);
        text += "\r\n";
    }
    return text;
}

std::string experimentTableText(const std::vector<double>& values, double fieldRadius, char separator)
{
    std::string text = std::string("radius") + separator + "average_spike_frequency\n";
    // The last row is bounded by the last index: 5 values allow at most radius 4, and an empty
    // list gives -1 and only the header. Radius 0 is never written.
    const int last = std::min(lastTabulatedRadius(fieldRadius), static_cast<int>(values.size()) - 1);
    for (int radius = 1; radius <= last; ++radius)
        text += std::to_string(radius) + separator + shortestText(values[static_cast<size_t>(radius)]) + '\n';
    return text;
}

}  // namespace tessaly

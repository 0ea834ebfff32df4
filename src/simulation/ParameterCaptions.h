#pragma once

#include "Page.h"
#include "ParameterTable.h"

#include <cstdint>
#include <string>

namespace tessaly {

// The captions of the kinds of stimulus: "Circular stimulus", "Grating stimulus".
std::string stimulusKindCaption(std::int32_t stimulusType);

// What sets a pinned curve apart from the current one: every parameter that shapes the
// page's curve and differs, as caption and pinned value, joined by ", ":
// "Distance to soma 25, Time scale 0.5". "Same parameters" when none differs.
std::string pinDifferenceText(const Parameters& pinned, const Parameters& current, Page page);

}  // namespace tessaly

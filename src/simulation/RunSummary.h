#pragma once

#include <array>

namespace tessaly {

struct ModelState;

// The derived quantities of the last PSTH computation that a run reports, under their keys.
// Counts and bins are whole numbers held as doubles; they read the same either way.
struct SummaryValue {
    const char* key;
    double value;
    bool whole;  // a count or a bin, not a measurement
};

std::array<SummaryValue, 6> runSummary(const ModelState& model);

}  // namespace tessaly

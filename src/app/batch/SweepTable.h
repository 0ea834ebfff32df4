#pragma once

#include "SetMeasures.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace tessaly {

class SweepGrid;

// The CSV header: index, the swept keys, then the measures' columns; with a fit its values
// under their keys and fit_failure, the reason when the fit failed.
QByteArray sweepTableHeader(const SweepGrid& grid, bool withExperiment, bool withFit = false);

// One CSV row; numbers in their shortest text that reads back to the same double, "." as the
// decimal separator, empty fields where a measure has no value.
QByteArray sweepTableRow(const SweepGrid& grid, std::int64_t index, const SetMeasures& measures,
                         bool withExperiment, bool withFit = false);

}  // namespace tessaly

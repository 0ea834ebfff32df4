#pragma once

#include <QJsonObject>

namespace tessaly {

struct Parameters;

// Every parameter of the table under its settings key: integers as whole JSON numbers, floats
// as the doubles they are, so that a reader gets back the very same values.
QJsonObject parametersJson(const Parameters& parameters);

}  // namespace tessaly

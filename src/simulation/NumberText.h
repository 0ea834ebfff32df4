#pragma once

#include "NumberFormat.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

// The core's number text (NumberFormat.h) as Qt strings, byte for byte the same.

// General format: up to 15 significant digits, no trailing zeros, whole numbers without a
// fraction, a full stop as decimal separator, "E" exponent only below 1E-4 or from 1E15 on.
QString formatNumber(double value);

// The shortest text that reads back as exactly this double, for files that other programs
// read: "0.1", "1e-05", "-0", "nan", "inf"; a full stop as decimal separator.
QByteArray shortestNumberText(double value);

// Reads optional surrounding spaces, an optional sign, digits with at most one full stop and
// an optional exponent; a lone full stop reads as 0. Anything else is no number.
std::optional<double> parseNumber(const QString& text);

// Reads optional leading spaces, an optional sign and decimal digits within 32 bits.
std::optional<std::int32_t> parseInteger(const QString& text);

// The messages of a failed strict conversion: "\"abc\" is an invalid float".
QString invalidFloatMessage(const QString& text);
QString invalidIntegerMessage(const QString& text);

}  // namespace tessaly

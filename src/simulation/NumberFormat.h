#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Numbers as text, the same everywhere: edits, grids, plot labels, files and the clipboard.
// Plain ASCII; NumberText.h offers the same as Qt strings.

// General format: up to 15 significant digits, no trailing zeros, whole numbers without a
// fraction, a full stop as decimal separator, "E" exponent only below 1E-4 or from 1E15 on.
std::string numberText(double value);

// value replaced by the nearest multiple of 10^-decimals, ties going to the even multiple.
double roundToDecimals(double value, int decimals);

// Reads an optional sign, digits with at most one full stop and an optional exponent; a lone
// full stop reads as 0. Anything else, surrounding spaces included, is no number.
std::optional<double> parseNumberText(std::string_view text);

// Reads optional leading spaces, an optional sign and decimal digits within 32 bits.
std::optional<std::int32_t> parseIntegerText(std::string_view text);

// The shortest text that reads back as exactly this double, for files that other programs
// read: the fewest significant digits, in plain or "e" notation, whichever is shorter (plain
// on a tie): "0.1", "1e-05", "123456", "-0", "nan", "inf".
std::string shortestText(double value);

// printf's "%.*g" and "%.*f" in the C locale, whatever the process locale is.
std::string significantText(double value, int precision);
std::string fixedText(double value, int precision);

// Largest integer not above value, saturated to the 32-bit range; NaN gives 0.
std::int32_t floorToInt(double value);

}  // namespace tessaly

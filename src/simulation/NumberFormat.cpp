/*
 * Converts between doubles and ASCII text the same way whatever the process locale.
 * printfInCLocale switches the calling thread to a cached C locale around snprintf, and every
 * formatter goes through it. numberText reshapes printf's 15-digit scientific output into the
 * general format. shortestText searches for the fewest digits that parseNumberText reads back
 * exactly, so the formatting and the parsing must agree. The parsers check the whole text by hand
 * before converting, and floorToInt saturates rather than overflowing.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace tessaly {

namespace {

// printf with a full stop as decimal separator whatever the process locale is (the window's
// toolkit sets it from the environment).
std::string printfInCLocale(const char* format, int precision, double value)
{
    // Created on the first call and kept for the process; uselocale affects only the calling
    // thread, so other threads keep their locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    char buffer[400];  // the largest double in full, with its fraction
    const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
    // Restored before returning, so the caller's thread locale is left as it was.
    uselocale(previous);
    // snprintf returns the length it would have written, or a negative value on error; clamping to
    // 0 .. 399 keeps the copy inside the buffer.
    return std::string(buffer, static_cast<size_t>(std::max(0, std::min<int>(length, sizeof buffer - 1))));
}

}  // namespace

std::string numberText(double value)
{
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    if (value == 0.0)
        return "0";

    // 15 significant digits, exactly rounded: d.dddddddddddddde±x
    const std::string scientific = printfInCLocale("%.*e", 14, value);
    // Skips the sign and the full stop, collecting the 15 mantissa digits up to 'e'; the exponent
    // follows it.
    const char* p = scientific.c_str();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    // Trailing zeros are dropped, keeping at least one digit: 1.50000000000000e+02 leaves digits
    // "15" and exponent 2.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // Magnitudes below 1E-4 or from 1E15 on use scientific form; to_string writes no plus sign or
    // padding, so 1.5e-05 becomes "1.5E-5".
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent);
    } else if (exponent < 0) {
        text += "0.";
        text += std::string(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        // For exponents 0 to 14, the first exponent+1 digits are the whole part: "15" with
        // exponent 2 pads to "150", and with exponent 0 splits as "1.5".
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += '.';
            text += digits.substr(whole);
        }
    }
    return text;
}

double roundToDecimals(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    // Example: 0.125 to 2 decimals scales to exactly 12.5, which ties to even 12, giving 0.12.
    // Negative decimals round to tens, hundreds and so on.
    return std::nearbyint(value * factor) / factor;  // default rounding mode: ties to even
}

std::optional<double> parseNumberText(std::string_view text)
{
    const char* s = text.data();
    size_t i = 0;
    const size_t n = text.size();
    if (n == 0)
        return std::nullopt;
    // At most one leading sign. The loop then counts digits, accepts only the first full stop and
    // stops at anything else.
    if (s[i] == '+' || s[i] == '-')
        ++i;
    size_t mantissaDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++mantissaDigits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // With neither digits nor a point there is no number, as in "+" or "e5".
    if (mantissaDigits == 0 && !point)
        return std::nullopt;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are refused.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a space or a second full stop, refuses the whole text.
    if (i != n)
        return std::nullopt;
    if (mantissaDigits == 0)
        return 0.0;  // a lone full stop, possibly signed
    // Read in the C locale whatever the process locale is; overflow gives infinity. The text
    // is checked whole above, so strtod reads exactly it from a terminated copy.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const std::string terminated(text);
    return strtod_l(terminated.c_str(), nullptr, cLocale);
}

std::optional<std::int32_t> parseIntegerText(std::string_view text)
{
    size_t i = 0;
    // Only leading ASCII spaces are skipped; a trailing space fails the digit check below.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, spaces only, or a lone sign give no number.
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Accumulation stops once the value passes 2^31, so the 64-bit value cannot overflow while
        // -2147483648 still gets through.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // After negation, only +2147483648 can still be out of range here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string shortestText(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0)
        return sign + "0";
    // The fewest significant digits that read back as the value, from "d.ddde+XX".
    std::string scientific;
    // Tries 1 to 17 significant digits; 17 always round-trip a double, so the loop ends with a
    // text that reads back. For 0.1 it stops at one digit, "1e-01".
    for (int digits = 1; digits <= 17; ++digits) {
        scientific = printfInCLocale("%.*e", digits - 1, std::fabs(value));
        if (parseNumberText(scientific) == std::fabs(value))
            break;
    }
    const size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));
    // The mantissa's digits without the point: "1.25e+02" gives "125" with exponent 2.
    std::string digits = mantissa.substr(0, 1) + (mantissa.size() > 2 ? mantissa.substr(2) : "");
    // The same digits written out in full; a whole number is written exactly, all its digits.
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    // An exponent at or past the last digit means a whole number, which %.0f writes out in full.
    if (exponent >= count - 1)
        fixed = printfInCLocale("%.*f", 0, std::fabs(value));
    else if (exponent >= 0)
        fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
    else
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    // The exponent is padded to two digits as printf writes it. For 0.00001, plain "0.00001" (7
    // characters) loses to "1e-05" (5); for 123456, plain wins against "1.23456e+05".
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    const std::string shortScientific = mantissa + (exponent < 0 ? "e-" : "e+")
        + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
    // The shorter of the two; a tie goes to the plain notation.
    return sign + (fixed.size() <= shortScientific.size() ? fixed : shortScientific);
}

std::string significantText(double value, int precision)
{
    return printfInCLocale("%.*g", precision, value);
}

std::string fixedText(double value, int precision)
{
    return printfInCLocale("%.*f", precision, value);
}

std::int32_t floorToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Comparing as doubles before the cast keeps the conversion within range: 3e9 gives 2147483647
    // and -3e9 gives -2147483648.
    const double f = std::floor(value);
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

}  // namespace tessaly

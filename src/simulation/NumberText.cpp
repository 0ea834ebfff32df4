#include "NumberText.h"

#include <cmath>
#include <charconv>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <cstdlib>
#include <limits>

namespace tessaly {

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("Nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±x
    // Locale-independent, unlike printf.
    char buffer[40] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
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
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += '.';
            text += digits.substr(whole);
        }
    }
    return QString::fromLatin1(text.c_str());
}

QByteArray shortestNumberText(double value)
{
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, end.ptr - buffer);
}

double roundToDecimals(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::nearbyint(value * factor) / factor;  // default rounding mode: ties to even
}

std::optional<double> parseNumber(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* s = bytes.constData();
    size_t i = 0;
    const size_t n = static_cast<size_t>(bytes.size());
    if (n == 0 || text.trimmed().size() != bytes.size())
        return std::nullopt;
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
    if (mantissaDigits == 0 && !point)
        return std::nullopt;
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
    if (i != n)
        return std::nullopt;
    if (mantissaDigits == 0)
        return 0.0;  // a lone full stop, possibly signed
    // Read in the C locale whatever the process locale is; overflow gives infinity.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(s, nullptr, cLocale);
}

std::optional<std::int32_t> parseInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QString invalidFloatMessage(const QString& text)
{
    return QLatin1Char('"') + text + QStringLiteral("\" is an invalid float");
}

QString invalidIntegerMessage(const QString& text)
{
    return QLatin1Char('"') + text + QStringLiteral("\" is an invalid integer");
}

std::int32_t floorToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double f = std::floor(value);
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

}  // namespace tessaly

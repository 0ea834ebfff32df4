/*
 * Wraps the core's ASCII number text for Qt strings. Formatting converts the core's text as
 * Latin-1, which maps each ASCII byte to the same character, and parsing converts to std::string
 * before calling the core parsers.
 */
#include "NumberText.h"

#include <charconv>

namespace tessaly {

QString formatNumber(double value)
{
    const std::string text = numberText(value);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray shortestNumberText(double value)
{
    return QByteArray::fromStdString(shortestText(value));
}

std::optional<double> parseNumber(const QString& text)
{
    // Unicode spaces around the number are trimmed here; the core reads ASCII only.
    return parseNumberText(text.trimmed().toStdString());
}

std::optional<std::int32_t> parseInteger(const QString& text)
{
    // Not trimmed, so only the core's leading ASCII spaces are accepted.
    return parseIntegerText(text.toStdString());
}

QString invalidFloatMessage(const QString& text)
{
    return QLatin1Char('"') + text + QStringLiteral("\" is an invalid float");
}

QString invalidIntegerMessage(const QString& text)
{
    return QLatin1Char('"') + text + QStringLiteral("\" is an invalid integer");
}

}  // namespace tessaly

/*
 * Keeps the colour-blind palette flag in the "View" section: false when missing or unparsable, and
 * written only once the key exists or the flag is set.
 */
#include "ViewSettings.h"

#include "IniDocument.h"
#include "NumberText.h"

#include <QString>

#include <optional>

namespace tessaly {

namespace {

const QString Section = QStringLiteral("View");
const QString ColourBlindKey = QStringLiteral("ColourBlindSafeColours");

// None when the key is missing or not an integer; otherwise true for any nonzero integer.
std::optional<bool> storedFlag(const IniDocument& document)
{
    const std::optional<QString> text = document.value(Section, ColourBlindKey);
    if (!text)
        return std::nullopt;
    const std::optional<std::int32_t> value = parseInteger(*text);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

}  // namespace

ViewSettings readViewSettings(const IniDocument& document)
{
    return {storedFlag(document).value_or(false)};
}

void writeViewSettings(IniDocument& document, const ViewSettings& settings)
{
    if (!document.contains(Section, ColourBlindKey) && settings == ViewSettings{})
        return;
    // Unparsable stored text compares as none, so it is replaced by "1" or "0".
    if (storedFlag(document) != settings.colourBlindColours)
        document.setValue(Section, ColourBlindKey,
                          settings.colourBlindColours ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace tessaly

/*
 * Reads and writes the PSTH spike controls in the "Spikes" section of an IniDocument.
 * readSpikeSettings gives each key's default when the key is missing or its text does not parse.
 * writeSpikeSettings leaves a document with none of the four keys untouched while the settings
 * equal the defaults. Otherwise it rewrites only those keys whose stored text does not parse to
 * the current value, so text that already stands for the value is kept as written.
 */
#include "SpikeSettings.h"

#include "IniDocument.h"
#include "NumberText.h"

#include <QString>

#include <optional>

namespace tessaly {

namespace {

const QString Section = QLatin1String(SpikeSettingsSection);
const QString ShowRasterKey = QStringLiteral("ShowSpikeRaster");
const QString TrialsKey = QStringLiteral("SpikeTrials");
const QString SeedKey = QStringLiteral("SpikeSeed");
const QString MsPerUnitKey = QStringLiteral("MillisecondsPerTimeUnit");

// Parses base-10 only; any text that toULongLong rejects gives none, so the reader falls back to
// DefaultSpikeSeed.
std::optional<std::uint64_t> parseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// The text to store, written only when the file's text stands for another value.
template <class T, class Parse>
void setIfDifferent(IniDocument& document, const QString& key, T value, Parse parse,
                    const QString& text)
{
    const std::optional<QString> stored = document.value(Section, key);
    // Comparing as optionals makes unparsable stored text differ from every value, so it is
    // overwritten; a NaN msPerUnit never compares equal and is always rewritten.
    if (stored && parse(*stored) == std::optional<T>(value))
        return;
    document.setValue(Section, key, text);
}

}  // namespace

SpikeSettings readSpikeSettings(const IniDocument& document)
{
    SpikeSettings settings;
    // A missing key and an unparsable one both end in the fallback.
    auto read = [&document](const QString& key, auto parse, auto fallback) {
        const std::optional<QString> text = document.value(Section, key);
        return text ? parse(*text).value_or(fallback) : fallback;
    };
    // Any nonzero integer counts as shown; "2" reads as true.
    settings.showRaster = read(ShowRasterKey, parseInteger, std::int32_t{0}) != 0;
    settings.trials = read(TrialsKey, parseInteger, std::int32_t{DefaultTrials});
    settings.seed = read(SeedKey, parseSeed, DefaultSpikeSeed);
    settings.msPerUnit = read(MsPerUnitKey, parseNumber, DefaultMsPerUnit);
    return settings;
}

void writeSpikeSettings(IniDocument& document, const SpikeSettings& settings)
{
    // The section counts as kept when any one of its four keys is present; then all four are
    // checked and any missing one is added.
    const bool sectionKept = document.contains(Section, ShowRasterKey)
        || document.contains(Section, TrialsKey) || document.contains(Section, SeedKey)
        || document.contains(Section, MsPerUnitKey);
    if (!sectionKept && settings == SpikeSettings{})
        return;
    const auto parseFlag = [](const QString& text) -> std::optional<bool> {
        const std::optional<std::int32_t> value = parseInteger(text);
        return value ? std::optional<bool>(*value != 0) : std::nullopt;
    };
    setIfDifferent(document, ShowRasterKey, settings.showRaster, parseFlag,
                   settings.showRaster ? QStringLiteral("1") : QStringLiteral("0"));
    setIfDifferent(document, TrialsKey, std::int32_t{settings.trials}, parseInteger,
                   QString::number(settings.trials));
    setIfDifferent(document, SeedKey, settings.seed, parseSeed, QString::number(settings.seed));
    setIfDifferent(document, MsPerUnitKey, settings.msPerUnit, parseNumber,
                   formatNumber(settings.msPerUnit));
}

}  // namespace tessaly

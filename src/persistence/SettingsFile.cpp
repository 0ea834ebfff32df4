#include "SettingsFile.h"

#include "AtomicFile.h"
#include "IniDocument.h"
#include "LanguageSetting.h"
#include "NumberText.h"
#include "ParameterFile.h"
#include "ParameterKeys.h"
#include "RecentSessions.h"

#include <QDir>
#include <QFileInfo>

namespace tessaly {

namespace {

// Whether the text in the file already stands for the current value. Unparsable text and
// NaN (which equals nothing) count as different.
bool holdsValue(const std::optional<QString>& text, const Parameters& parameters,
                const ParameterKey& key)
{
    if (!text)
        return false;
    if (key.type == ValueType::Float) {
        const std::optional<double> stored = parseNumber(*text);
        return stored && *stored == parameters.*key.floatMember;
    }
    const std::optional<std::int32_t> stored = parseInteger(*text);
    return stored && *stored == parameters.*key.integerMember;
}

FileText readSettingsText(const QString& path, std::optional<qint64> sizeLimit)
{
    return withTooLargeMessage(path, readFileToUpdate(path, sizeLimit));
}

}  // namespace

Result<SettingsRead> readSettings(const QString& path, std::optional<qint64> sizeLimit)
{
    const FileText file = readSettingsText(path, sizeLimit);
    if (!file)
        return Failure{file.error().message};
    const IniDocument document = IniDocument::fromText(*file);
    SettingsRead settings;
    if (const std::optional<QString> text = document.value(GraphicsEngineSection, GraphicsEngineKey))
        settings.graphicsEngine = parseInteger(*text).value_or(DefaultGraphicsEngine);
    settings.parameters = readParameters(document);
    settings.spikes = readSpikeSettings(document);
    settings.recentSessions = readRecentSessions(document);
    settings.language = readLanguageSetting(document);
    settings.view = readViewSettings(document);
    return settings;
}

Result<void> writeSettings(const QString& path, const Parameters& parameters,
                           std::optional<qint64> sizeLimit, const SpikeSettings& spikes,
                           const QStringList& recentSessions, const QString& language,
                           const ViewSettings& view)
{
    const FileText file = readSettingsText(path, sizeLimit);
    if (!file)
        return Failure{file.error().message};
    IniDocument document = IniDocument::fromText(*file);
    const QByteArray before = document.toText();  // line ends already normalised
    for (const ParameterKey* key : settingsSaveOrder()) {
        if (!holdsValue(document.value(key->section, key->key), parameters, *key))
            document.setValue(key->section, key->key, parameterText(parameters, *key));
    }
    writeSpikeSettings(document, spikes);
    writeRecentSessions(document, recentSessions);
    writeLanguageSetting(document, language);
    writeViewSettings(document, view);
    // A differing value may still be written as the same text (a NaN, or a double that the
    // 15-digit format rounds); a file whose text would not change is left alone.
    const QByteArray text = document.toText();
    if (text == before)
        return {};
    // The user's configuration folder may not exist before the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileAtomically(path, text);
}

}  // namespace tessaly

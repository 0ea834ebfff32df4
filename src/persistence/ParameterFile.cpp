#include "ParameterFile.h"

#include "AtomicFile.h"
#include "IniDocument.h"
#include "NumberText.h"
#include "ParameterKeys.h"

#include <QDir>

namespace tessaly {

QString tooLargeMessage(const QString& path)
{
    return QStringLiteral("The file \"%1\" is too large to be a Tessaly parameter file.")
        .arg(QDir::toNativeSeparators(path));
}

FileText withTooLargeMessage(const QString& path, FileText file)
{
    // The limit's own sentence in place of the reader's generic one.
    if (!file && file.error().tooLarge)
        return Failure{ReadError{tooLargeMessage(path), true}};
    return file;
}

QString noParametersMessage(const QString& path)
{
    return QStringLiteral("The file \"%1\" holds no Tessaly neuron parameters.")
        .arg(QDir::toNativeSeparators(path));
}

ParameterFileValues parameterFileValuesFrom(const Parameters& parameters)
{
    return {parameters, parameters.StimulusType != GratingStimulus,
            parameters.StimulusType == GratingStimulus};
}

Result<void> saveParameterFile(const QString& path, const ParameterFileValues& values,
                               std::optional<qint64> sizeLimit)
{
    const FileText file = withTooLargeMessage(path, readFileToUpdate(path, sizeLimit));
    if (!file)
        return Failure{file.error().message};
    IniDocument document = IniDocument::fromText(*file);

    const auto set = [&document](const ParameterRow& row, std::string_view key, const QString& text) {
        document.setValue(QLatin1String(row.section.data(), qsizetype(row.section.size())),
                          QLatin1String(key.data(), qsizetype(key.size())), text);
    };
    // In the order of the table; the stimulus kind as its radio buttons' pair.
    for (const ParameterRow& row : parameterTable()) {
        if (row.integer == &Parameters::StimulusType) {
            set(row, "CircularStimulus", QString::number(values.CircularStimulus ? 1 : 0));
            set(row, "GratingStimulus", QString::number(values.GratingStimulus ? 1 : 0));
        } else if (!row.fileKey.empty()) {
            set(row, row.fileKey, parameterText(values.parameters, row));
        }
    }
    for (const ParameterRow& row : parameterTable())
        if (row.alsoUnderKey)
            set(row, row.key, parameterText(values.parameters, row));

    return writeFileAtomically(path, document.toText());
}

Result<ParameterFileRead> readParameterFile(const QString& path, std::optional<qint64> sizeLimit)
{
    const FileText file = withTooLargeMessage(path, readExistingFile(path, sizeLimit));
    if (!file)
        return Failure{file.error().message};
    const IniDocument document = IniDocument::fromText(*file);
    return ParameterFileRead{readParameters(document), holdsParameterKeys(document)};
}

}  // namespace tessaly

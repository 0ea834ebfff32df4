/*
 * Saves and loads neuron parameters as INI text. A save reads the current file into an
 * IniDocument, sets every parameter entry in it and replaces the file atomically, so unrelated
 * sections survive. A load reports the parsed values and whether any known key was present. Files
 * over the size limit get the parameter file's own message.
 */
#include "ParameterFile.h"

#include "AtomicFile.h"
#include "IniDocument.h"
#include "NumberText.h"
#include "ParameterFileText.h"
#include "ParameterKeys.h"

#include <QDir>

namespace tessaly {

QString tooLargeMessage(const QString& path)
{
    return QString::fromStdString(parameterFileTooLargeMessage(QDir::toNativeSeparators(path).toStdString()));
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
    // Both radio states derive from one type: any type other than grating counts as circular.
    return {parameters, parameters.StimulusType != GratingStimulus,
            parameters.StimulusType == GratingStimulus};
}

Result<void> saveParameterFile(const QString& path, const ParameterFileValues& values,
                               std::optional<qint64> sizeLimit)
{
    // An existing file that is unreadable or oversized stops the save here, before anything is
    // written, so its other keys are never lost.
    const FileText file = withTooLargeMessage(path, readFileToUpdate(path, sizeLimit));
    if (!file)
        return Failure{file.error().message};
    IniDocument document = IniDocument::fromText(*file);

    for (const ParameterFileEntry& entry :
         parameterFileEntries(values.parameters, values.CircularStimulus, values.GratingStimulus))
        document.setValue(QLatin1String(entry.section.data(), qsizetype(entry.section.size())),
                          QLatin1String(entry.key.data(), qsizetype(entry.key.size())),
                          QString::fromStdString(entry.text));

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

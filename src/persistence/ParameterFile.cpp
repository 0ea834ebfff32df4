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
    ParameterFileValues values;
    values.RadiusOfReceptiveField = parameters.RadiusOfReceptiveField;
    values.ExponentialDecay = parameters.ExponentialDecay;
    values.DistanceToSoma = parameters.DistanceToSoma;
    values.Parameter1 = parameters.Parameter1;
    values.Parameter2 = parameters.Parameter2;
    values.CircularStimulus = parameters.StimulusType != GratingStimulus;
    values.GratingStimulus = parameters.StimulusType == GratingStimulus;
    values.RadiusOfStimulus = parameters.RadiusOfStimulus;
    values.StimulusXOffset = parameters.StimulusXOffset;
    values.StimulusYOffset = parameters.StimulusYOffset;
    values.RotationOfStimulus = parameters.StimulusRotationAngle;
    values.InvertedStimulus = parameters.InvertedStimulus;
    values.SpontaneousActivity = parameters.SpontaneousActivity;
    values.TimeScale = parameters.TimeScale;
    values.StimulusType = parameters.StimulusType;
    values.StimulusRotationAngle = parameters.StimulusRotationAngle;
    return values;
}

Result<void> saveParameterFile(const QString& path, const ParameterFileValues& values,
                               std::optional<qint64> sizeLimit)
{
    const FileText file = withTooLargeMessage(path, readFileToUpdate(path, sizeLimit));
    if (!file)
        return Failure{file.error().message};
    IniDocument document = IniDocument::fromText(*file);

    const QString receptiveField = QStringLiteral("ReceptiveField");
    const QString stimulus = QStringLiteral("Stimulus");
    const QString psth = QStringLiteral("PSTH");
    const auto setFloat = [&document](const QString& section, const char* key, double value) {
        document.setValue(section, QLatin1String(key), formatNumber(value));
    };
    const auto setInteger = [&document](const QString& section, const char* key, qint64 value) {
        document.setValue(section, QLatin1String(key), QString::number(value));
    };

    setFloat(receptiveField, "RadiusOfReceptiveField", values.RadiusOfReceptiveField);
    setFloat(receptiveField, "ExponentialDecay", values.ExponentialDecay);
    setFloat(receptiveField, "DistanceToSoma", values.DistanceToSoma);
    setFloat(receptiveField, "Parameter1", values.Parameter1);
    setFloat(receptiveField, "Parameter2", values.Parameter2);
    setInteger(stimulus, "CircularStimulus", values.CircularStimulus ? 1 : 0);
    setInteger(stimulus, "GratingStimulus", values.GratingStimulus ? 1 : 0);
    setFloat(stimulus, "RadiusOfStimulus", values.RadiusOfStimulus);
    setFloat(stimulus, "StimulusXOffset", values.StimulusXOffset);
    setFloat(stimulus, "StimulusYOffset", values.StimulusYOffset);
    setFloat(stimulus, "RotationOfStimulus", values.RotationOfStimulus);
    setInteger(stimulus, "InvertedStimulus", values.InvertedStimulus);
    setInteger(stimulus, "StimulusType", values.StimulusType);
    setFloat(stimulus, "StimulusRotationAngle", values.StimulusRotationAngle);
    setFloat(psth, "SpontaneousActivity", values.SpontaneousActivity);
    setFloat(psth, "TimeScale", values.TimeScale);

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

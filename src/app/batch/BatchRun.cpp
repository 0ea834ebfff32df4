#include "BatchRun.h"

#include "ParameterLimits.h"

#include "AtomicFile.h"
#include "BatchOptions.h"
#include "Examples.h"
#include "Experiment.h"
#include "ExportText.h"
#include "ModelState.h"
#include "NumberText.h"
#include "ParameterFile.h"
#include "ParameterKeys.h"
#include "Psth.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace tessaly {

namespace {

struct OutputFile {
    QString path;
    QByteArray bytes;
};

Result<void> checkOutputFile(const QString& path)
{
    if (path == StandardOutputName)
        return {};
    const QFileInfo file(path);
    if (file.isDir())
        return Failure{writeErrorMessage(path, QStringLiteral("it is a folder"))};
    // Written where it is, whatever the folder allows.
    if (file.exists()) {
        if (!file.isWritable())
            return Failure{writeErrorMessage(path, QStringLiteral("it is not writable"))};
        return {};
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return Failure{writeErrorMessage(path, QStringLiteral("the folder does not exist"))};
    if (!folder.isWritable())
        return Failure{writeErrorMessage(path, QStringLiteral("the folder is not writable"))};
    return {};
}

Result<void> encodePng(const PictureEncoder& pictures, Page page, const QString& path,
                                 std::vector<OutputFile>& files)
{
    std::optional<QByteArray> bytes = pictures.png(page);
    if (!bytes)
        return Failure{writeErrorMessage(path, QStringLiteral("the PNG encoder failed"))};
    files.push_back({path, std::move(*bytes)});
    return {};
}

QString imagePath(const BatchOptions& options, const char* name)
{
    return QDir(options.imageDirectory).filePath(QLatin1String(name));
}

Result<void> writeOutput(const OutputFile& file)
{
    if (file.path == StandardOutputName)
        return writeStandardOutput(file.bytes);
    return writeFileAtomically(file.path, file.bytes);
}

}  // namespace

Result<Parameters> loadBatchParameters(const BatchOptions& options)
{
    Parameters parameters = DefaultParameters;
    if (options.parameterFile || options.example) {
        const Result<ParameterFileRead> read = options.example
                                                   ? readExample(*findExample(*options.example))
                                                   : readParameterFile(*options.parameterFile);
        if (!read)
            return Failure{read.error()};
        parameters = read->parameters;
    }
    for (const ParameterOverride& override : options.overrides)
        if (const Result<void> set = setParameter(parameters, override.key, override.value); !set)
            return Failure{QStringLiteral("--set: %1").arg(set.error())};
    return parameters;
}

Result<void> prepareOutputs(const BatchOptions& options)
{
    // The image folder first: the other outputs may be asked for inside it.
    if (!options.imageDirectory.isEmpty()) {
        const QFileInfo folder(options.imageDirectory);
        if (folder.exists() && !folder.isDir())
            return Failure{QStringLiteral("Cannot write images into \"%1\": it is not a folder")
                .arg(QDir::toNativeSeparators(options.imageDirectory))};
        if (!QDir().mkpath(options.imageDirectory))
            return Failure{QStringLiteral("Cannot create the folder \"%1\"")
                .arg(QDir::toNativeSeparators(options.imageDirectory))};
        for (const char* name : {"receptive-field.png", "stimulus.png", "psth.png", "experiment.png"})
            if (const Result<void> checked = checkOutputFile(imagePath(options, name)); !checked)
                return checked;
    }
    const QString table = options.tableFile == QLatin1String("-") ? QString() : options.tableFile;
    for (const QString* path : {&options.psthFile, &options.experimentFile, &table})
        if (!path->isEmpty())
            if (const Result<void> checked = checkOutputFile(*path); !checked)
                return checked;
    return {};
}

Result<void> writeStandardOutput(const QByteArray& bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout)
            == size_t(bytes.size())
        && std::fflush(stdout) == 0;
    if (written)
        return {};
    const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno))
                                 : QStringLiteral("the write failed");
    return Failure{QStringLiteral("Cannot write to standard output: %1").arg(reason)};
}

QString summaryText(const ModelState& model)
{
    const Parameters& p = model.parameters;
    const std::pair<const char*, QString> lines[] = {
        {"RadiusOfReceptiveField", formatNumber(p.RadiusOfReceptiveField)},
        {"MaximumArrivalDelay", formatNumber(model.MaximumArrivalDelay)},
        {"TurnOffTime", formatNumber(model.TurnOffTime)},
        {"ResponseDuration", formatNumber(model.ResponseDuration)},
        {"turn_off_signal_PSTH_response", QString::number(p.turn_off_signal_PSTH_response)},
        {"ComputedBinCount", QString::number(model.ComputedBinCount)},
    };
    QString text;
    for (const auto& [key, value] : lines)
        text += QLatin1String(key) + QLatin1String(": ") + value + u'\n';
    return text;
}

void computeDisplayPSTH(ModelState& model, const Parameters& parameters, ModelView& view)
{
    model.parameters = parameters;
    model.StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    model.PSTHDisplayEnabled = true;
    computePSTH(model, view);
}

void runExperiment(ModelState& model, ModelView& view)
{
    HeadlessRadiusBar radiusBar(model);
    runVariableRadiusExperiment(model, view, radiusBar);
}

BatchResult runBatch(const BatchOptions& options, const Parameters& parameters, ModelView& view,
                     ModelState& model, const PictureEncoder* pictures)
{
    computeDisplayPSTH(model, parameters, view);

    // Everything is encoded first and written afterwards, so that the outputs of the
    // display-mode computation are taken before the experiment redraws the field and stimulus.
    std::vector<OutputFile> files;
    if (!options.psthFile.isEmpty())
        files.push_back({options.psthFile, psthDataFileText(model.PSTHValues)});
    if (pictures) {
        const std::pair<const char*, Page> images[] = {
            {"receptive-field.png", Page::ReceptiveField},
            {"stimulus.png", Page::Stimulus},
            {"psth.png", Page::PSTH},
        };
        for (const auto& [name, page] : images)
            if (const Result<void> encoded = encodePng(*pictures, page, imagePath(options, name), files);
                !encoded)
                return Failure{encoded.error()};
    }
    const QString summary = options.summary ? summaryText(model) : QString();

    if (!options.experimentFile.isEmpty()) {
        runExperiment(model, view);
        files.push_back({options.experimentFile, experimentDataFileText(model.ExperimentValues)});
        if (pictures)
            if (const Result<void> encoded = encodePng(*pictures, Page::Experiment,
                                                       imagePath(options, "experiment.png"), files);
                !encoded)
                return Failure{encoded.error()};
    }

    for (const OutputFile& file : files)
        if (const Result<void> written = writeOutput(file); !written)
            return Failure{written.error()};
    return summary;
}

}  // namespace tessaly

#include "BatchRun.h"

#include "ParameterLimits.h"

#include "AtomicFile.h"
#include "BatchOptions.h"
#include "Experiment.h"
#include "ExportText.h"
#include "Model.h"
#include "NumberText.h"
#include "ParameterFile.h"
#include "ParameterKeys.h"
#include "Psth.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>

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

std::optional<QString> checkOutputFile(const QString& path)
{
    if (path == StandardOutputName)
        return std::nullopt;
    const QFileInfo file(path);
    if (file.isDir())
        return writeErrorMessage(path, QStringLiteral("it is a folder"));
    // Written where it is, whatever the folder allows.
    if (file.exists()) {
        if (!file.isWritable())
            return writeErrorMessage(path, QStringLiteral("it is not writable"));
        return std::nullopt;
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return writeErrorMessage(path, QStringLiteral("the folder does not exist"));
    if (!folder.isWritable())
        return writeErrorMessage(path, QStringLiteral("the folder is not writable"));
    return std::nullopt;
}

std::optional<QString> encodePng(const QImage& image, const QString& path, std::vector<OutputFile>& files)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return writeErrorMessage(path, QStringLiteral("the PNG encoder failed"));
    files.push_back({path, std::move(bytes)});
    return std::nullopt;
}

QString imagePath(const BatchOptions& options, const char* name)
{
    return QDir(options.imageDirectory).filePath(QLatin1String(name));
}

std::optional<QString> writeOutput(const OutputFile& file)
{
    if (file.path == StandardOutputName)
        return writeStandardOutput(file.bytes);
    if (const Result<void> written = writeFileAtomically(file.path, file.bytes); !written)
        return written.error();
    return std::nullopt;
}

}  // namespace

std::optional<QString> loadBatchParameters(const BatchOptions& options, Parameters& parameters)
{
    parameters = DefaultParameters;
    if (options.parameterFile) {
        const Result<ParameterFileRead> read = readParameterFile(*options.parameterFile);
        if (!read)
            return read.error();
        parameters = read->parameters;
    }
    for (const ParameterOverride& override : options.overrides)
        if (const Result<void> set = setParameter(parameters, override.key, override.value); !set)
            return QStringLiteral("--set: %1").arg(set.error());
    return std::nullopt;
}

std::optional<QString> prepareOutputs(const BatchOptions& options)
{
    // The image folder first: the other outputs may be asked for inside it.
    if (!options.imageDirectory.isEmpty()) {
        const QFileInfo folder(options.imageDirectory);
        if (folder.exists() && !folder.isDir())
            return QStringLiteral("Cannot write images into \"%1\": it is not a folder")
                .arg(QDir::toNativeSeparators(options.imageDirectory));
        if (!QDir().mkpath(options.imageDirectory))
            return QStringLiteral("Cannot create the folder \"%1\"")
                .arg(QDir::toNativeSeparators(options.imageDirectory));
        for (const char* name : {"receptive-field.png", "stimulus.png", "psth.png", "experiment.png"})
            if (std::optional<QString> error = checkOutputFile(imagePath(options, name)))
                return error;
    }
    for (const QString* path : {&options.psthFile, &options.experimentFile})
        if (!path->isEmpty())
            if (std::optional<QString> error = checkOutputFile(*path))
                return error;
    return std::nullopt;
}

std::optional<QString> writeStandardOutput(const QByteArray& bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout)
            == size_t(bytes.size())
        && std::fflush(stdout) == 0;
    if (written)
        return std::nullopt;
    const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno))
                                 : QStringLiteral("the write failed");
    return QStringLiteral("Cannot write to standard output: %1").arg(reason);
}

QString summaryText(const Model& model)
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

BatchResult runBatch(const BatchOptions& options, const Parameters& parameters, ModelView& view)
{
    BatchResult result;
    // The model holds several megabytes of per-pixel arrays: keep it off the stack.
    auto model = std::make_unique<Model>();
    model->parameters = parameters;
    model->StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    model->PSTHDisplayEnabled = true;
    computePSTH(*model, view);

    // Everything is encoded first and written afterwards, so that the outputs of the
    // display-mode computation are taken before the experiment redraws the field and stimulus.
    std::vector<OutputFile> files;
    if (!options.psthFile.isEmpty())
        files.push_back({options.psthFile, psthDataFileText(model->PSTHValues)});
    if (!options.imageDirectory.isEmpty()) {
        const std::pair<const char*, const QImage*> images[] = {
            {"receptive-field.png", &model->ReceptiveFieldBitmap},
            {"stimulus.png", &model->StimulusBitmap},
            {"psth.png", &model->PSTHBitmap},
        };
        for (const auto& [name, image] : images)
            if ((result.error = encodePng(*image, imagePath(options, name), files)))
                return result;
    }
    if (options.summary)
        result.summary = summaryText(*model);

    if (!options.experimentFile.isEmpty()) {
        HeadlessRadiusBar radiusBar(*model);
        runVariableRadiusExperiment(*model, view, radiusBar);
        files.push_back({options.experimentFile, experimentDataFileText(model->ExperimentValues)});
        if (!options.imageDirectory.isEmpty())
            if ((result.error = encodePng(model->ExperimentBitmap,
                                          imagePath(options, "experiment.png"), files)))
                return result;
    }

    for (const OutputFile& file : files)
        if ((result.error = writeOutput(file)))
            return result;
    return result;
}

}  // namespace tessaly

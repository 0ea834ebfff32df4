/*
 * Turns a parsed command line into a batch run. loadBatchParameters layers the start-up defaults,
 * then a session, parameter or example file, then the --set overrides. prepareOutputs checks every
 * output path before any work. runBatch computes the display-mode PSTH and queues each requested
 * output, as bytes or as a piece generator, in a list of OutputFile. It then optionally runs the
 * lab protocol and the variable-radius experiment, and writes the list only at the end, so an
 * encoder failure leaves nothing on disk. Standard output is written with fwrite and a flush, so a
 * write error becomes a failure with its reason.
 */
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
#include "SessionFile.h"
#include "ParameterKeys.h"
#include "ProtocolRun.h"
#include "Psth.h"
#include "QtText.h"
#include "RunSummary.h"
#include "SpikeSound.h"
#include "SpikeTable.h"
#include "WaveFile.h"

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


// One queued output: the path (or StandardOutputName) and its content. writeOutput takes the
// content from pieces when that callable is set, and from bytes otherwise.
struct OutputFile {
    QString path;
    QByteArray bytes;
    NextPiece pieces;  // when given, the content instead of the bytes, made as it is written
};

// Standard output always passes. An existing path is checked only for being writable itself, so a
// device or FIFO passes even in a read-only folder. A new path needs its parent folder to exist
// and be writable. Nothing is created here.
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

// The image files by page, named without their ending.
struct ImageName {
    const char* stem;
    Page page;
};
// The four pages written as images. prepareOutputs checks one path per entry, and imagePath gives
// an empty string for a page that is not listed here.
constexpr ImageName ImageNames[] = {
    {"receptive-field", Page::ReceptiveField},
    {"stimulus", Page::Stimulus},
    {"psth", Page::PSTH},
    {"experiment", Page::Experiment},
};

// Joins the image folder with the page's stem and the format's ending; for example, folder out,
// Page::PSTH and PNG give out/psth.png.
QString imagePath(const BatchOptions& options, Page page)
{
    for (const ImageName& name : ImageNames)
        if (name.page == page)
            return QDir(options.imageDirectory)
                .filePath(QLatin1String(name.stem) + imageExtension(options.imageFormat));
    return {};
}

// Names the encoder by its extension without the dot, upper-cased: ".svg" gives "the SVG encoder
// failed".
QString encoderFailure(ImageFormat format)
{
    return QStringLiteral("the %1 encoder failed").arg(QString(imageExtension(format).mid(1)).toUpper());
}

// Only encodes and queues. A failure returns before anything is written, so the disk stays
// untouched even though the list may already hold earlier entries.
Result<void> encodeImage(const PictureEncoder& pictures, const BatchOptions& options,
                         Page page, std::vector<OutputFile>& files)
{
    const QString path = imagePath(options, page);
    std::optional<QByteArray> bytes = pictures.encode(page, options.imageFormat);
    if (!bytes)
        return Failure{writeErrorMessage(path, encoderFailure(options.imageFormat))};
    files.push_back({path, std::move(*bytes), {}});
    return {};
}

// The raster follows --format as the other images do.
QString rasterImagePath(const BatchOptions& options)
{
    return QDir(options.imageDirectory)
        .filePath(QStringLiteral("psth-raster") + imageExtension(options.imageFormat));
}

// The spike trains of the run's PSTH, as the options ask for them: the CSV, the raster over the
// PSTH plot, the clicks as sound.
Result<void> addSpikeOutputs(const BatchOptions& options, const ModelState& model,
                                       const PictureEncoder* pictures, std::vector<OutputFile>& files)
{
    // With a WAV wanted, the sound's check, which also takes the trial count, replaces the plain
    // spike-train check. Any problem fails before this function queues anything.
    const std::optional<std::string> problem = options.wavFile.isEmpty()
        ? spikeTrainProblem(model, options.msPerUnit)
        : spikeSoundProblem(model, options.trials, options.msPerUnit);
    if (problem)
        return Failure{qtText(*problem)};
    // The CSV is queued as pieces made while it is written, so all of its trials are never held in
    // memory at once.
    if (!options.spikesFile.isEmpty())
        files.push_back({options.spikesFile, {},
                         spikeTablePieces(trialRatesOf(model, options.msPerUnit), options.trials,
                                          options.seed)});
    if (pictures) {
        // The raster holds as many rows as the window's; more would merge into one band.
        const int rows = std::min(options.trials, MaximumTrials);
        const std::vector<SpikeTrain> trains =
            drawSpikeTrains(model, rows, options.seed, options.msPerUnit);
        const QString path = rasterImagePath(options);
        std::optional<QByteArray> bytes =
            pictures->encodeRaster(trains, options.msPerUnit, options.imageFormat);
        if (!bytes)
            return Failure{writeErrorMessage(path, encoderFailure(options.imageFormat))};
        files.push_back({path, std::move(*bytes), {}});
    }
    // At most ten minutes of sound: its trials fit in memory.
    if (!options.wavFile.isEmpty())
        files.push_back({options.wavFile,
                         waveFileBytes(spikeSoundSamples(model, options.trials, options.seed,
                                                         options.msPerUnit),
                                       SoundSampleRate),
                         {}});
    return {};
}

// Chooses by target and by content form: standard output or an atomic file write, each fed from
// pieces when they are set, else from bytes.
Result<void> writeOutput(const OutputFile& file)
{
    if (file.path == StandardOutputName)
        return file.pieces ? writeStandardOutput(file.pieces) : writeStandardOutput(file.bytes);
    return file.pieces ? writeFileAtomically(file.path, file.pieces)
                       : writeFileAtomically(file.path, file.bytes);
}

}  // namespace

// A parameter file that holds a session is read as a session, and that wins over an example.
// Otherwise an example wins over a plain parameter file. With neither, the defaults stay. Each
// --set then applies in order, so a later override of the same key wins. The first one that fails
// stops the load, with "--set: " before its message.
Result<Parameters> loadBatchParameters(const BatchOptions& options)
{
    Parameters parameters = DefaultParameters;
    if (options.parameterFile && holdsSession(*options.parameterFile)) {
        const Result<Session> session = readSessionFile(*options.parameterFile);
        if (!session)
            return Failure{session.error()};
        parameters = session->parameters;
    } else if (options.parameterFile || options.example) {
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

// Creates the image folder (mkpath also succeeds when it already exists) and checks each image
// path, plus the raster path only when spike trains are asked for. Every other named output is
// then checked. The first failing check is returned.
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
        for (const ImageName& name : ImageNames)
            if (const Result<void> checked = checkOutputFile(imagePath(options, name.page)); !checked)
                return checked;
        if (options.spikeTrains)
            if (const Result<void> checked = checkOutputFile(rasterImagePath(options)); !checked)
                return checked;
    }
    // A table or manifest sent to standard output becomes empty and is skipped. The other outputs
    // may be "-", which checkOutputFile lets pass.
    const QString table = options.tableFile == QLatin1String("-") ? QString() : options.tableFile;
    const QString manifest = options.manifestFile == StandardOutputName ? QString() : options.manifestFile;
    for (const QString* path : {&options.psthFile, &options.experimentFile, &table,
                                &options.spikesFile, &options.wavFile, &manifest})
        if (!path->isEmpty())
            if (const Result<void> checked = checkOutputFile(*path); !checked)
                return checked;
    return {};
}

Result<void> writeStandardOutput(const QByteArray& bytes)
{
    return writeStandardOutput(singlePiece(bytes));
}

// Clears errno so that a reason is shown only for an error raised by these writes. The loop stops
// at the first short write or when the generator yields nothing. The flush runs only after every
// piece was written, and a failed flush also fails the write.
Result<void> writeStandardOutput(const NextPiece& nextPiece)
{
    errno = 0;
    bool written = true;
    for (std::optional<QByteArray> piece = nextPiece(); piece && written; piece = nextPiece())
        written = std::fwrite(piece->constData(), 1, size_t(piece->size()), stdout)
            == size_t(piece->size());
    written = written && std::fflush(stdout) == 0;
    if (written)
        return {};
    // When no errno was set, the message says only that the write failed.
    const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno))
                                 : QStringLiteral("the write failed");
    return Failure{QStringLiteral("Cannot write to standard output: %1").arg(reason)};
}

QString summaryText(const ModelState& model)
{
    QString text;
    for (const SummaryValue& line : runSummary(model))
        text += QLatin1String(line.key) + QLatin1String(": ")
            + (line.whole ? QString::number(static_cast<std::int32_t>(line.value))
                          : formatNumber(line.value))
            + u'\n';
    return text;
}

// The HeadlessRadiusBar is made for this call and bound to the model; the experiment drives it
// while it runs.
void runExperiment(ModelState& model, ModelView& view)
{
    HeadlessRadiusBar radiusBar(model);
    runVariableRadiusExperiment(model, view, radiusBar);
}

// The display-mode PSTH comes first. Its text, images, spike outputs and summary are all taken
// before the protocol and the experiment change the model. A fit adds its text to the summary. The
// summary is returned only after every queued file has been written.
BatchResult runBatch(const BatchOptions& options, const Parameters& parameters, ModelView& view,
                     ModelState& model, const PictureEncoder* pictures)
{
    computeDisplayPSTH(model, parameters, view);

    // Everything is encoded first and written afterwards, so that the outputs of the
    // display-mode computation are taken before the experiment redraws the field and stimulus.
    std::vector<OutputFile> files;
    if (!options.psthFile.isEmpty())
        files.push_back({options.psthFile, psthDataFileText(model.PSTHValues), {}});
    if (pictures)
        for (Page page : {Page::ReceptiveField, Page::Stimulus, Page::PSTH})
            if (const Result<void> encoded = encodeImage(*pictures, options, page, files); !encoded)
                return Failure{encoded.error()};
    if (options.spikeTrains)
        if (const Result<void> added = addSpikeOutputs(options, model, pictures, files); !added)
            return Failure{added.error()};
    // Taken here, from the display-mode computation, before any protocol or experiment runs.
    QString summary = options.summary ? summaryText(model) : QString();

    if (options.protocol) {
        // The lab's sweep restores the model, so the experiment below runs as it would alone.
        const ProtocolCurve curve = runProtocol(model, protocolSettingsOf(options));
        if (options.fit)
            summary += fitText(curve, *options.fit, {options.resamples, options.seed});
        // The experiment file gets the protocol's table when writesExperimentFile is false, and
        // the experiment's data below when it is true, so the two branches never both queue it.
        // With protocolTrials above 0, the table also holds each point's single trials.
        if (!options.experimentFile.isEmpty() && !writesExperimentFile(options))
            files.push_back({options.experimentFile, protocolTableText(curve, options.protocolTrials > 0, options.msPerUnit), {}});
    }
    // The experiment runs only now, after all display-mode outputs are queued. The Experiment
    // image is then encoded from the model as the experiment left it.
    if (!options.experimentFile.isEmpty() && writesExperimentFile(options)) {
        runExperiment(model, view);
        files.push_back({options.experimentFile, experimentDataFileText(model.ExperimentValues), {}});
        if (pictures)
            if (const Result<void> encoded = encodeImage(*pictures, options, Page::Experiment, files);
                !encoded)
                return Failure{encoded.error()};
    }

    // Writes in queue order. The first failure stops the loop, and files already written stay in
    // place.
    for (const OutputFile& file : files)
        if (const Result<void> written = writeOutput(file); !written)
            return Failure{written.error()};
    return summary;
}

}  // namespace tessaly

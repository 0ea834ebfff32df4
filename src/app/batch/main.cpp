// tessaly-batch: the model neuron's PSTH, experiment and plots from the command line.

#include "BatchOptions.h"
#include "BatchRun.h"
#include "ModelState.h"
#include "MysteryNeuron.h"
#include "ParameterLimits.h"
#include "Parameters.h"
#include "PicturesModule.h"
#include "RunManifest.h"
#include "StandardErrorView.h"
#include "SweepMerge.h"
#include "SweepRun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void printError(const QString& message)
{
    print(stderr, QStringLiteral("tessaly-batch: %1\n").arg(message));
}

// The exit status of a step the program ends with: 0 for a success; a failure is reported.
int exitStatus(const tessaly::Result<void>& outcome)
{
    if (outcome)
        return 0;
    printError(outcome.error());
    return ExitFailure;
}

// The bytes into the file, or onto standard output for "-".
tessaly::Result<void> writeOutput(const QString& path, const QByteArray& bytes)
{
    if (path == tessaly::StandardOutputName)
        return tessaly::writeStandardOutput(bytes);
    return tessaly::writeFileAtomically(path, bytes);
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace tessaly;

    // The user's arguments are read here, from the original argv; no Qt application sees them,
    // so none of them is taken for one of Qt's own options.
    RunRecord record;
    record.started = QDateTime::currentDateTimeUtc();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < argc; ++i)
        record.commandLine.append(QString::fromLocal8Bit(argv[i]));
    const QStringList arguments = record.commandLine.mid(1);

    const Result<BatchOptions> parsed = parseBatchOptions(arguments);
    if (!parsed) {
        printError(parsed.error() + QStringLiteral(" (see tessaly-batch --help)"));
        return ExitUsage;
    }
    const BatchOptions& options = *parsed;
    if (options.help)
        return exitStatus(writeStandardOutput(batchUsageText().toLocal8Bit()));
    if (options.listExamples)
        return exitStatus(writeStandardOutput(exampleListText().toLocal8Bit()));
    if (options.mysteryAnswers) {
        // Line by line: a long range is never held whole.
        return exitStatus(writeStandardOutput(
            [range = *options.mysteryAnswers, header = true,
             next = options.mysteryAnswers->first, done = false]() mutable -> std::optional<QByteArray> {
                if (header) {
                    header = false;
                    return QByteArray::fromStdString(mysteryAnswerHeader());
                }
                if (done)
                    return std::nullopt;
                done = next == range.last;  // the last seed may be the largest there is
                return QByteArray::fromStdString(mysteryAnswerLine(drawMysteryNeuron(next++)));
            }));
    }
    if (!options.mergeFile.isEmpty()) {
        const Result<QByteArray> merged = mergeSweepParts(options.mergeParts);
        if (!merged) {
            printError(merged.error());
            return ExitFailure;
        }
        return exitStatus(writeOutput(options.mergeFile, *merged));
    }
    if (options.version) {
        print(stdout, QStringLiteral("tessaly-batch (Tessaly) " TESSALY_VERSION "\n"));
        return 0;
    }

    const Result<Parameters> loaded = loadBatchParameters(options);
    if (!loaded) {
        printError(loaded.error());
        return ExitFailure;
    }
    Parameters parameters = *loaded;
    if (const Result<void> prepared = prepareOutputs(options); !prepared)
        return exitStatus(prepared);
    // The record of a run that has succeeded, last, so that it never describes a failed one.
    auto writeManifest = [&]() -> Result<void> {
        if (options.manifestFile.isEmpty())
            return {};
        record.wallSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const Result<QByteArray> manifest = runManifest(options, parameters, record);
        if (!manifest)
            return Failure{manifest.error()};
        return writeOutput(options.manifestFile, *manifest);
    };
    if (!options.tableFile.isEmpty()) {
        // Each set is limited on its own, after its values are applied.
        SweepStreams streams;
        streams.progress = isatty(fileno(stderr)) != 0;
        if (const Result<void> swept = runSweep(options, parameters, streams); !swept)
            return exitStatus(swept);
        return exitStatus(writeManifest());
    }
    limitLoadedParameters(parameters);

    // Runs that write numbers only draw nothing: no graphics library, no fonts. Images are
    // drawn by the pictures module, loaded for them alone.
    const BatchResult result = [&] {
        if (!options.imageDirectory.isEmpty())
            return runBatchWithPictures(options, parameters, argv[0]);
        auto model = std::make_unique<ModelState>();  // megabytes of arrays: off the stack
        StandardErrorView view;
        return runBatch(options, parameters, view, *model, nullptr);
    }();
    if (!result) {
        printError(result.error());
        return ExitFailure;
    }
    if (const Result<void> written = writeStandardOutput(result->toLocal8Bit()); !written)
        return exitStatus(written);
    return exitStatus(writeManifest());
}

// tessaly-batch: the model neuron's PSTH, experiment and plots from the command line.

#include "BatchOptions.h"
#include "BatchRun.h"
#include "ParameterLimits.h"
#include "Parameters.h"
#include "StandardErrorView.h"
#include "SweepRun.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>
#include <optional>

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

// While the GUI application starts, Qt warns about the environment of a session without a
// desktop (no XDG_RUNTIME_DIR over ssh or in CI) although nothing is wrong for drawing into
// images; standard error stays for this tool's own messages. Critical and fatal messages pass;
// a platform the user chose keeps all of its messages.
void quietStartupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        print(stderr, qFormatLogMessage(type, context, message) + u'\n');
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace tessaly;

    // The user's arguments are read here, from the original argv; Qt gets only the program
    // name, so that none of them is taken for one of Qt's own options.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const ParsedBatchOptions parsed = parseBatchOptions(arguments);
    if (parsed.error) {
        printError(*parsed.error + QStringLiteral(" (see tessaly-batch --help)"));
        return ExitUsage;
    }
    const BatchOptions& options = parsed.options;
    if (options.help) {
        print(stdout, batchUsageText());
        return 0;
    }

    Parameters parameters;
    if (std::optional<QString> error = loadBatchParameters(options, parameters)) {
        printError(*error);
        return ExitFailure;
    }
    if (std::optional<QString> error = prepareOutputs(options)) {
        printError(*error);
        return ExitFailure;
    }
    if (!options.tableFile.isEmpty()) {
        // Each set is limited on its own, after its values are applied.
        SweepStreams streams;
        streams.progress = isatty(fileno(stderr)) != 0;
        if (std::optional<QString> error = runSweep(options, parameters, streams)) {
            printError(*error);
            return ExitFailure;
        }
        return 0;
    }
    limitLoadedParameters(parameters);

    // The plots need fonts and therefore a GUI application, but never a display: without a
    // platform chosen by the user, the offscreen one serves (ssh sessions, CI). Runs that
    // write numbers only draw nothing and start no application at all.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QGuiApplication> application;
    if (!options.imageDirectory.isEmpty()) {
        const bool offscreenChosenHere = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
        if (offscreenChosenHere) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(quietStartupHandler);
        }
        application.emplace(qtArgc, qtArgv);
        qInstallMessageHandler(nullptr);
    }

    StandardErrorView view;
    const BatchResult result = runBatch(options, parameters, view);
    if (result.error) {
        printError(*result.error);
        return ExitFailure;
    }
    print(stdout, result.summary);
    return 0;
}

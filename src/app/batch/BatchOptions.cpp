#include "BatchOptions.h"

#include "ParameterKeys.h"

#include <QStringList>

namespace tessaly {

namespace {

enum class OptionKind { Set, Psth, Experiment, Images, Summary, Help, Version };

struct OptionName {
    QLatin1String name;
    OptionKind kind;
    QLatin1String argumentName;  // empty for a flag
};

constexpr OptionName Options[] = {
    {QLatin1String("--set"), OptionKind::Set, QLatin1String("KEY=VALUE")},
    {QLatin1String("--psth"), OptionKind::Psth, QLatin1String("FILE")},
    {QLatin1String("--experiment"), OptionKind::Experiment, QLatin1String("FILE")},
    {QLatin1String("--images"), OptionKind::Images, QLatin1String("DIR")},
    {QLatin1String("--summary"), OptionKind::Summary, QLatin1String()},
    {QLatin1String("--help"), OptionKind::Help, QLatin1String()},
    {QLatin1String("-h"), OptionKind::Help, QLatin1String()},
    {QLatin1String("--version"), OptionKind::Version, QLatin1String()},
};

const OptionName* findOption(const QString& name)
{
    for (const OptionName& option : Options)
        if (name == option.name)
            return &option;
    return nullptr;
}

std::optional<QString> parseOverride(const QString& text, ParameterOverride& result)
{
    const qsizetype separator = text.indexOf(u'=');
    if (separator < 0)
        return QStringLiteral("--set needs KEY=VALUE, got \"%1\"").arg(text);
    result.key = text.left(separator).trimmed();
    result.value = text.mid(separator + 1);
    if (result.key.isEmpty())
        return QStringLiteral("--set needs a key before \"=\", got \"%1\"").arg(text);
    // Checked against a scratch set: the real one is only known once the file is read.
    Parameters scratch;
    if (const Result<void> set = setParameter(scratch, result.key, result.value); !set)
        return QStringLiteral("--set: %1").arg(set.error());
    return std::nullopt;
}

// Stores an output name; each output may be named once.
std::optional<QString> storeOutput(QString& target, const OptionName& option, const QString& value)
{
    if (!target.isEmpty())
        return QStringLiteral("%1 given more than once").arg(option.name);
    target = value;
    return std::nullopt;
}

}  // namespace

ParsedBatchOptions parseBatchOptions(const QStringList& arguments)
{
    ParsedBatchOptions parsed;
    BatchOptions& options = parsed.options;
    auto fail = [&parsed](const QString& message) {
        parsed.error = message;
        return parsed;
    };
    auto addParameterFile = [&options](const QString& path) -> std::optional<QString> {
        if (options.parameterFile)
            return QStringLiteral("only one parameter file can be given, got \"%1\" and \"%2\"")
                .arg(*options.parameterFile, path);
        options.parameterFile = path;
        return std::nullopt;
    };

    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            if (std::optional<QString> error = addParameterFile(argument))
                return fail(*error);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(u'=') : -1;
        const QString name = equals < 0 ? argument : argument.left(equals);
        const OptionName* option = findOption(name);
        if (!option)
            return fail(QStringLiteral("unknown option \"%1\"").arg(name));

        QString value;
        if (option->argumentName.isEmpty()) {
            if (equals >= 0)
                return fail(QStringLiteral("%1 takes no value").arg(option->name));
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
            value = arguments[++i];
        }
        if (!option->argumentName.isEmpty() && value.isEmpty())
            return fail(QStringLiteral("%1 needs %2").arg(option->name, option->argumentName));

        std::optional<QString> error;
        switch (option->kind) {
        case OptionKind::Set: {
            ParameterOverride override;
            error = parseOverride(value, override);
            options.overrides.push_back(override);
            break;
        }
        case OptionKind::Psth:
            error = storeOutput(options.psthFile, *option, value);
            break;
        case OptionKind::Experiment:
            error = storeOutput(options.experimentFile, *option, value);
            break;
        case OptionKind::Images:
            error = storeOutput(options.imageDirectory, *option, value);
            break;
        case OptionKind::Summary:
            options.summary = true;
            break;
        case OptionKind::Help:
            options.help = true;
            return parsed;
        case OptionKind::Version:
            options.version = true;
            return parsed;
        }
        if (error)
            return fail(*error);
    }

    if (options.psthFile.isEmpty() && options.experimentFile.isEmpty()
        && options.imageDirectory.isEmpty() && !options.summary)
        return fail(QStringLiteral("nothing to do: give --psth, --experiment, --images or --summary"));
    // Two texts in one stream could not be told apart.
    const int standardOutputs = int(options.psthFile == StandardOutputName)
        + int(options.experimentFile == StandardOutputName) + int(options.summary);
    if (standardOutputs > 1)
        return fail(QStringLiteral(
            "only one of --psth -, --experiment - and --summary can write to standard output"));
    return parsed;
}

QString batchUsageText()
{
    // The settings keys, wrapped under the descriptions' column.
    const QString indent(21, u' ');
    QString keys;
    QString line = indent;
    for (const ParameterKey& key : parameterKeys()) {
        if (line.size() > indent.size() && line.size() + 1 + key.key.size() > 80) {
            keys += line + u'\n';
            line = indent;
        }
        if (line.size() > indent.size())
            line += u' ';
        line += QString(key.key);
    }
    keys += line + u'\n';

    return QStringLiteral(
               "Usage: tessaly-batch [PARAMFILE] [--set KEY=VALUE]... [--psth FILE]\n"
               "                     [--experiment FILE] [--images DIR] [--summary]\n"
               "\n"
               "Computes the PSTH of the Tessaly model neuron without a window and writes the\n"
               "results. Runs without a display (over ssh, in CI).\n"
               "\n"
               "  PARAMFILE          Neuron parameter file or Tessaly settings file (INI text),\n"
               "                     read like \"Load neuron parameters\": a missing key or a value\n"
               "                     that is no number takes its start-up default. Without it\n"
               "                     every parameter starts at its default.\n"
               "                       Example: tessaly-batch neuron.txt --summary\n"
               "  --set KEY=VALUE    Overrides one parameter after PARAMFILE is read; may be\n"
               "                     repeated and applies in order. KEY is a settings key (any\n"
               "                     case), VALUE a number with \".\" as decimal separator:\n"
               "%1"
               "                       Example: --set TimeScale=0.01 --set StimulusType=2\n"
               "  --psth FILE        Writes the PSTH as 1024 lines \"bin, value\" (CRLF); FILE\n"
               "                     \"-\" is standard output.\n"
               "                       Example: --psth psth.txt\n"
               "  --experiment FILE  Runs the variable-radius experiment (a centred stimulus\n"
               "                     swept from radius 0 up to the field radius) after the PSTH\n"
               "                     and writes 1024 lines \"radius, average\" (CRLF); FILE \"-\"\n"
               "                     is standard output.\n"
               "                       Example: --experiment experiment.txt\n"
               "  --images DIR       Writes receptive-field.png, stimulus.png and psth.png, and\n"
               "                     with --experiment also experiment.png (500 x 500 each) into\n"
               "                     DIR, creating it when missing.\n"
               "                       Example: --images plots\n"
               "  --summary          Prints RadiusOfReceptiveField, MaximumArrivalDelay,\n"
               "                     TurnOffTime, ResponseDuration, turn_off_signal_PSTH_response\n"
               "                     and ComputedBinCount as \"key: value\" lines.\n"
               "                       Example: tessaly-batch --summary\n"
               "  -h, --help         Shows this text.\n"
               "  --version          Shows the version.\n"
               "\n"
               "Before computing, values are limited as the desktop program limits loaded ones:\n"
               "a negative RadiusOfReceptiveField, DistanceToSoma, Parameter1 or Parameter2\n"
               "becomes 1; SpontaneousActivity at or below 0 becomes 0; TimeScale at or below 0\n"
               "becomes 1; a negative RadiusOfStimulus becomes 0; a StimulusType other than 1\n"
               "(circular) or 2 (grating) becomes 1. RadiusOfReceptiveField and\n"
               "turn_off_signal_PSTH_response are recomputed by every run.\n"
               "\n"
               "Every output file is replaced in one step, so a failed run leaves no half-written\n"
               "file; a symbolic link stays and its target is written, a device or a FIFO is\n"
               "written directly, and an existing file in a folder where no file can be created\n"
               "is written in place. Messages of the model (a stimulus that does not cover the\n"
               "receptive field) go to standard error and the run goes on.\n"
               "Exit status: 0 done, 1 a file (or standard output) could not be read or written,\n"
               "2 bad command line.\n"
               "\n"
               "Example:\n"
               "  tessaly-batch neuron.txt --set TimeScale=0.1 --psth psth.txt \\\n"
               "      --experiment experiment.txt --images plots --summary\n")
        .arg(keys);
}

}  // namespace tessaly

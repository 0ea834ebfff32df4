/*
 * Turns the batch program's command-line arguments into a BatchOptions value, or into a failure
 * message for a bad command line, and builds the help and example-list texts. parseBatchOptions
 * reads the arguments once, in order. It looks each option up in the Options table, takes its
 * value after "=" or from the next argument, and hands that value to a small parse or store
 * function that checks it and writes one field. Protocol settings collect in a local
 * ProtocolOption that joins the options only after the loop. Then come the --merge, example,
 * session, trial and combination checks, and finally a count of outputs aimed at standard output.
 */
#include "BatchOptions.h"

#include "Examples.h"
#include "NumberText.h"
#include "Palette.h"
#include "ParameterKeys.h"
#include "ProtocolRun.h"
#include "SessionFile.h"
#include "SessionOptions.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <utility>

namespace tessaly {

namespace {

// One kind per behaviour rather than per spelling: --lab-window and --metrics-window share
// MetricsWindow, and -h and --help share Help. The combination checks tell such aliases apart by
// the spelled name recorded in the given list, not by kind.
enum class OptionKind {
    Set, Psth, Experiment, Images, Format, Palette, Summary, Example, ListExamples, Spikes, Wav, Trials, Seed,
    MsPerUnit, Sweep, Table,
    ExperimentMetrics, MetricsWindow, Jobs, Shard, MysteryAnswers, Protocol, ProtocolRange,
    ProtocolSpot, ProtocolAngle, ProtocolSize, Fit, Resamples, Manifest, Merge, Help, Version
};

// One row of the option table: the exact spelling matched against an argument, the behaviour it
// selects, and the placeholder named in messages when its value is missing.
struct OptionName {
    QLatin1String name;
    OptionKind kind;
    QLatin1String argumentName;  // empty for a flag
};

// Looked up by findOption in order, so the first row with a matching spelling wins. Each spelling
// appears once, so row order has no effect on parsing. A row whose argumentName is empty is a
// flag, and parseBatchOptions rejects "=value" on it.
constexpr OptionName Options[] = {
    {QLatin1String("--set"), OptionKind::Set, QLatin1String("KEY=VALUE")},
    {QLatin1String("--psth"), OptionKind::Psth, QLatin1String("FILE")},
    {QLatin1String("--experiment"), OptionKind::Experiment, QLatin1String("FILE")},
    {QLatin1String("--images"), OptionKind::Images, QLatin1String("DIR")},
    {QLatin1String("--format"), OptionKind::Format, QLatin1String("FORMAT")},
    {QLatin1String("--palette"), OptionKind::Palette, QLatin1String("PALETTE")},
    {QLatin1String("--summary"), OptionKind::Summary, QLatin1String()},
    {QLatin1String("--example"), OptionKind::Example, QLatin1String("NAME")},
    {QLatin1String("--list-examples"), OptionKind::ListExamples, QLatin1String()},
    {QLatin1String("--spikes"), OptionKind::Spikes, QLatin1String("FILE")},
    {QLatin1String("--wav"), OptionKind::Wav, QLatin1String("FILE")},
    {QLatin1String("--trials"), OptionKind::Trials, QLatin1String("N")},
    {QLatin1String("--seed"), OptionKind::Seed, QLatin1String("S")},
    {QLatin1String("--ms-per-unit"), OptionKind::MsPerUnit, QLatin1String("X")},
    {QLatin1String("--sweep"), OptionKind::Sweep, QLatin1String("KEY=FROM:TO:STEP")},
    {QLatin1String("--table"), OptionKind::Table, QLatin1String("FILE")},
    {QLatin1String("--experiment-metrics"), OptionKind::ExperimentMetrics, QLatin1String()},
    {QLatin1String("--lab-window"), OptionKind::MetricsWindow, QLatin1String("FROM:TO")},
    {QLatin1String("--metrics-window"), OptionKind::MetricsWindow, QLatin1String("FROM:TO")},
    {QLatin1String("--jobs"), OptionKind::Jobs, QLatin1String("N")},
    {QLatin1String("--shard"), OptionKind::Shard, QLatin1String("K/N")},
    {QLatin1String("--mystery-answers"), OptionKind::MysteryAnswers, QLatin1String("FROM:TO")},
    {QLatin1String("--protocol"), OptionKind::Protocol, QLatin1String("NAME")},
    {QLatin1String("--protocol-range"), OptionKind::ProtocolRange, QLatin1String("FROM:TO:STEP")},
    {QLatin1String("--protocol-spot"), OptionKind::ProtocolSpot, QLatin1String("N")},
    {QLatin1String("--protocol-angle"), OptionKind::ProtocolAngle, QLatin1String("A")},
    {QLatin1String("--protocol-size"), OptionKind::ProtocolSize, QLatin1String("N")},
    {QLatin1String("--fit"), OptionKind::Fit, QLatin1String("dog|rog")},
    {QLatin1String("--resamples"), OptionKind::Resamples, QLatin1String("N")},
    {QLatin1String("--manifest"), OptionKind::Manifest, QLatin1String("FILE")},
    {QLatin1String("--merge"), OptionKind::Merge, QLatin1String("OUT")},
    {QLatin1String("--help"), OptionKind::Help, QLatin1String()},
    {QLatin1String("-h"), OptionKind::Help, QLatin1String()},
    {QLatin1String("--version"), OptionKind::Version, QLatin1String()},
};

// A linear scan comparing the whole name exactly, so a prefix such as "--exp" finds nothing and
// the caller reports it as an unknown option. The returned pointer refers into the static table
// and stays valid for the whole program.
const OptionName* findOption(const QString& name)
{
    for (const OptionName& option : Options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// Splits at the first "=", so the value may itself contain "=". The key is trimmed and the value
// is kept as typed. For example, " TimeScale =0.01" gives the key "TimeScale" and the value
// "0.01".
Result<void> parseOverride(const QString& text, ParameterOverride& result)
{
    const qsizetype separator = text.indexOf(u'=');
    if (separator < 0)
        return Failure{QStringLiteral("--set needs KEY=VALUE, got \"%1\"").arg(text)};
    // Sets both fields before any check. The caller pushes the override even when this fails, but
    // it then returns the failure, so a rejected override never reaches a successful result.
    result.key = text.left(separator).trimmed();
    result.value = text.mid(separator + 1);
    if (result.key.isEmpty())
        return Failure{QStringLiteral("--set needs a key before \"=\", got \"%1\"").arg(text)};
    // Checked against a scratch set: the real one is only known once the file is read.
    Parameters scratch;
    // setParameter decides whether the key exists and the value parses, and its message is passed
    // on behind the "--set:" prefix. Any scratch values are discarded, since the real parameters
    // are applied later in the order the overrides were given.
    if (const Result<void> set = setParameter(scratch, result.key, result.value); !set)
        return Failure{QStringLiteral("--set: %1").arg(set.error())};
    return {};
}

// Stores an output name; each output may be named once.
Result<void> storeOutput(QString& target, const OptionName& option, const QString& value)
{
    // An empty target means not named yet. This holds because parseBatchOptions refuses an empty
    // value before calling here, so a stored name is never empty.
    if (!target.isEmpty())
        return Failure{QStringLiteral("%1 given more than once").arg(option.name)};
    target = value;
    return {};
}

// Accepts only a name known to findExample. An unknown name fails with every example name, in the
// order examples() returns them, so the message doubles as the list of choices.
Result<void> storeExample(std::optional<QString>& target, const QString& name)
{
    if (target)
        return Failure{QStringLiteral("--example given more than once")};
    if (!findExample(name)) {
        QStringList names;
        for (const Example& example : examples())
            names.append(example.name);
        return Failure{QStringLiteral("unknown example \"%1\"; the examples are: %2")
                           .arg(name, names.join(QStringLiteral(", ")))};
    }
    target = name;
    return {};
}

// Wraps a string_view without copying it. The length is passed explicitly, so the text need not
// end in a null character. The view's storage must outlive the result, as the static tables used
// here do.
QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

// The names --format takes, joined: "png|svg|pdf", or as a sentence: "png, svg or pdf".
QString formatNames(QLatin1String separator, QLatin1String lastSeparator)
{
    // Only rows flagged for batch use are offered, the same rows findBatchPictureFormat accepts.
    // For two names a and b with separators ", " and " or ", the last name is taken off and the
    // result is "a" + " or " + "b".
    QStringList names;
    for (const PictureFormatRow& row : pictureFormats())
        if (row.batch)
            names.append(latin1(row.name));
    const QString last = names.takeLast();
    return names.join(separator) + lastSeparator + last;
}

// What an option's value must be, for the message when it is missing.
QString argumentName(const OptionName& option)
{
    // --format's table placeholder is replaced by the list of accepted names, so a missing value
    // is reported with the real choices rather than a generic word.
    if (option.kind == OptionKind::Format)
        return formatNames(QLatin1String(", "), QLatin1String(" or "));
    return option.argumentName;
}

// Any name paletteNamed accepts is valid. The result keeps only whether the named palette is the
// colour-blind one, by comparing addresses with ColourBlindPalette, so every other valid name
// means the default colours.
Result<void> parsePalette(const QString& text, bool& colourBlind)
{
    const std::optional<const Palette*> palette = paletteNamed(text.toStdString());
    if (!palette)
        return Failure{QStringLiteral("--palette needs %1 or %2, got \"%3\"")
                           .arg(QLatin1String(DefaultPaletteName.data()),
                                QLatin1String(ColourBlindPaletteName.data()), text)};
    colourBlind = *palette == &ColourBlindPalette;
    return {};
}

// The format is matched through the batch subset of the picture-format rows. A name that exists
// there but is not flagged for batch use is refused, with the same list that formatNames builds.
Result<void> parseFormat(const QString& text, ImageFormat& format)
{
    if (const PictureFormatRow* row = findBatchPictureFormat(text.toStdString())) {
        format = row->format;
        return {};
    }
    return Failure{QStringLiteral("--format needs %1, got \"%2\"")
                       .arg(formatNames(QLatin1String(", "), QLatin1String(" or ")), text)};
}

// Accepts any whole number from 1 up. There is no upper bound here, and 0 or a negative count is
// refused.
Result<void> parseJobs(const QString& text, int& jobs)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value < 1)
        return Failure{QStringLiteral("--jobs needs a whole number of at least 1, got \"%1\"").arg(text)};
    jobs = *value;
    return {};
}

// Both limits come from MinimumTrials and MaximumBatchTrials, and the message quotes them, so
// changing those constants changes the accepted range and the text together.
Result<void> parseTrials(const QString& text, int& trials)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value < MinimumTrials || *value > MaximumBatchTrials)
        return Failure{QStringLiteral("--trials needs a whole number from %1 to %2, got \"%3\"")
            .arg(MinimumTrials)
            .arg(MaximumBatchTrials)
            .arg(text)};
    trials = *value;
    return {};
}

// Decimal digits only: a sign or a fraction would pass for another seed than meant.
std::optional<std::uint64_t> parseSeedText(const QString& text)
{
    // An empty text starts as not ok. Every character must then be a decimal digit, so "+5", "-1",
    // " 7" and "1.0" all fail before any conversion happens.
    bool ok = !text.isEmpty();
    for (QChar c : text)
        ok = ok && c >= u'0' && c <= u'9';
    // toULongLong runs only on pure digit text and clears ok on overflow. For example,
    // 18446744073709551615 passes, while 18446744073709551616 fails and yields nullopt.
    const qulonglong value = ok ? text.toULongLong(&ok, 10) : 0;
    if (!ok)
        return std::nullopt;
    return value;
}

// The message quotes the largest uint64_t, so it matches exactly what parseSeedText can return.
Result<void> parseSeed(const QString& text, std::uint64_t& seed)
{
    const std::optional<std::uint64_t> value = parseSeedText(text);
    if (!value)
        return Failure{QStringLiteral("--seed needs a whole number from 0 to %1, got \"%2\"")
            .arg(std::numeric_limits<std::uint64_t>::max())
            .arg(text)};
    seed = *value;
    return {};
}

// !(value > 0.0) rejects zero, negatives and NaN in one test, and isfinite rejects infinity, so
// only a positive finite number of milliseconds is stored.
Result<void> parseMsPerUnit(const QString& text, double& msPerUnit)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || !(*value > 0.0) || !std::isfinite(*value))
        return Failure{QStringLiteral("--ms-per-unit needs a number above 0, got \"%1\"").arg(text)};
    msPerUnit = *value;
    return {};
}

// The name passed in is the spelling actually typed, --lab-window or --metrics-window, so the
// message echoes the user's own option. Both spellings write to the same labWindow field.
Result<void> parseLabWindow(QLatin1String name, const QString& text, std::optional<TimeWindow>& window)
{
    const qsizetype colon = text.indexOf(u':');
    const std::optional<double> from = colon < 0 ? std::nullopt : parseNumber(text.left(colon));
    const std::optional<double> to = colon < 0 ? std::nullopt : parseNumber(text.mid(colon + 1));
    // The window must start at or after 0 and end strictly later. For example, "0:40" is stored as
    // {0, 40}, "40:40" fails because TO is not above FROM, and a text without ":" fails because
    // both ends stay empty.
    if (!from || !to || !std::isfinite(*from) || !std::isfinite(*to) || *from < 0.0 || !(*to > *from))
        return Failure{QStringLiteral("%1 needs FROM:TO in time units with 0 <= FROM "
                                      "< TO, got \"%2\"")
            .arg(name, text)};
    window = {*from, *to};
    return {};
}

// Both ends are read with the digit-only seed rule, so signs and fractions are refused here just
// as in --seed.
Result<void> parseSeedRange(const QString& text, std::optional<SeedRange>& range)
{
    const qsizetype colon = text.indexOf(u':');
    const std::optional<std::uint64_t> first = colon < 0 ? std::nullopt : parseSeedText(text.left(colon));
    const std::optional<std::uint64_t> last = colon < 0 ? std::nullopt : parseSeedText(text.mid(colon + 1));
    // The subtraction is evaluated only after last >= first has passed, so it never wraps. Writing
    // M for MaximumMysterySeeds, the range holds last - first + 1 seeds: 1:M gives M seeds and is
    // accepted, while 0:M gives M + 1 and is refused.
    if (!first || !last || *last < *first || *last - *first >= MaximumMysterySeeds)
        return Failure{QStringLiteral("--mystery-answers needs FROM:TO, two seeds with FROM <= TO "
                                      "and at most %1 of them, got \"%2\"")
            .arg(MaximumMysterySeeds)
            .arg(text)};
    range = SeedRange{*first, *last};
    return {};
}

Result<void> parseShard(const QString& text, ShardOption& shard)
{
    // The split is at the first "/". Without one, slash is -1, left(-1) and mid(0) both yield the
    // whole text, and the slash < 0 test below refuses it.
    const qsizetype slash = text.indexOf(u'/');
    const std::optional<std::int32_t> index = parseInteger(text.left(slash));
    const std::optional<std::int32_t> count = parseInteger(text.mid(slash + 1));
    // K counts from 0. For example, "3/10" gives index 3 of 10 shards, while "10/10" and "0/0" are
    // refused.
    if (slash < 0 || !index || !count || *count < 1 || *index < 0 || *index >= *count)
        return Failure{QStringLiteral("--shard needs K/N with N at least 1 and K from 0 to N - 1, got \"%1\"")
            .arg(text)};
    shard = {*index, *count};
    return {};
}

// protocolNamed decides which names exist. The message lists them as fixed text, so adding a
// protocol means updating both.
Result<void> parseProtocolName(const QString& text, Protocol& protocol)
{
    const std::optional<Protocol> named = protocolNamed(text.toStdString());
    if (!named)
        return Failure{QStringLiteral("--protocol needs area-summation, annulus, position, "
                                      "spatial-frequency or orientation, got \"%1\"")
                           .arg(text)};
    protocol = *named;
    return {};
}

Result<void> parseProtocolRange(const QString& text, std::optional<ProtocolRangeOption>& range)
{
    // Split on every ":", so negative bounds such as "-40:40:2" still give three parts. Any count
    // other than three fails through the size test below.
    const QStringList parts = text.split(u':');
    std::optional<double> numbers[3];
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        numbers[i] = parseNumber(parts[i]);
    // The dereferences come after the engaged checks, so a missing or unparsable part fails before
    // any value is read.
    const bool finite = parts.size() == 3 && numbers[0] && numbers[1] && numbers[2]
        && std::isfinite(*numbers[0]) && std::isfinite(*numbers[1]) && std::isfinite(*numbers[2]);
    // STEP must be positive and TO may equal FROM. For example, "-40:40:2" is stored as {-40, 40,
    // 2}, while "10:0:1" and "0:10:0" are refused.
    if (!finite || !(*numbers[2] > 0.0) || *numbers[1] < *numbers[0])
        return Failure{QStringLiteral("--protocol-range needs FROM:TO:STEP with FROM <= TO and "
                                      "STEP above 0, got \"%1\"")
                           .arg(text)};
    range = ProtocolRangeOption{*numbers[0], *numbers[1], *numbers[2]};
    return {};
}

// A number of pixels or degrees; sizes above 0, an angle any finite number.
Result<void> parseProtocolNumber(const OptionName& option, const QString& text, bool positive,
                                 double& target)
{
    // The positive flag chooses between a size rule (finite and above 0) and an angle rule (any
    // finite number). For example, -90 passes as an angle but not as a spot size.
    const std::optional<double> value = parseNumber(text);
    if (!value || !std::isfinite(*value) || (positive && !(*value > 0.0)))
        return Failure{QStringLiteral("%1 needs %2, got \"%3\"")
                           .arg(option.name,
                                positive ? QStringLiteral("a number above 0") : QStringLiteral("a number"),
                                text)};
    target = *value;
    return {};
}

// Only the exact lower-case words are accepted. Whether the model suits the chosen protocol is
// checked later, in checkProtocolCombination through fitProblem.
Result<void> parseFit(const QString& text, std::optional<FitModel>& fit)
{
    if (text == QLatin1String("dog"))
        fit = FitModel::DifferenceOfGaussians;
    else if (text == QLatin1String("rog"))
        fit = FitModel::RatioOfGaussians;
    else
        return Failure{QStringLiteral("--fit needs dog or rog, got \"%1\"").arg(text)};
    return {};
}

// The bounds 10 and 100000 appear both here and in the message, so they must change together.
Result<void> parseResamples(const QString& text, int& resamples)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value || *value < 10 || *value > 100000)
        return Failure{QStringLiteral("--resamples needs a whole number from 10 to 100000, got \"%1\"")
                           .arg(text)};
    resamples = *value;
    return {};
}

// parseSweepAxis checks the text of one axis. A second axis for the same key is refused by
// comparing the key pointers, which refer to the same table entry when the keys are the same.
Result<void> addSweep(const QString& text, std::vector<SweepAxis>& sweeps)
{
    const Result<SweepAxis> parsed = parseSweepAxis(text);
    if (!parsed)
        return Failure{parsed.error()};
    const SweepAxis& axis = *parsed;
    for (const SweepAxis& earlier : sweeps)
        if (earlier.key == axis.key)
            return Failure{QStringLiteral("--sweep %1 given more than once").arg(axis.key->key)};
    sweeps.push_back(axis);
    // The new axis is appended before checkSweepSize runs, so the check sees every axis given so
    // far, and its result becomes this option's result.
    return checkSweepSize(sweeps);
}

// What the lab's options need: a protocol for its settings, the settings that belong to it,
// a model that fits its curve, and trials for the bootstrap.
Result<void> checkProtocolCombination(const BatchOptions& options, const QStringList& given)
{
    // Having a table file is what makes a run a sweep. Every rule below compares single-run and
    // sweep behaviour on that basis.
    const bool sweep = !options.tableFile.isEmpty();
    if (options.fit && sweep && !options.experimentMetrics)
        return Failure{QStringLiteral("--fit in a sweep needs --experiment-metrics: it fits each set's area summation")};
    // Listed in given only when typed. The rule needs a fit, a protocol and a non-zero
    // protocolTrials, which parseBatchOptions sets only when --trials came together with a
    // protocol.
    if (given.contains(QLatin1String("--resamples"))
        && (!options.fit || !options.protocol || options.protocolTrials == 0))
        return Failure{QStringLiteral("--resamples needs --fit and --trials")};
    // Without a protocol, the protocol-specific rules below do not apply. A fit alone in a single
    // run already had options.protocol filled by the caller, so it continues past this point.
    if (!options.protocol)
        return {};
    // In a sweep, options.protocol is set only when --protocol was named, because a fit with a
    // table does not set it. So this refuses an explicit --protocol in a sweep.
    if (sweep)
        return Failure{QStringLiteral("--protocol applies to single runs: a sweep's metrics are its "
                                      "area summation")};
    const Protocol protocol = options.protocol->protocol;
    // --protocol-spot and --protocol-angle configure only the position scan, and --protocol-size
    // configures only orientation. Naming one with another protocol fails instead of being
    // ignored.
    if (given.contains(QLatin1String("--protocol-spot")) || given.contains(QLatin1String("--protocol-angle")))
        if (protocol != Protocol::PositionScan)
            return Failure{QStringLiteral("--protocol-spot and --protocol-angle apply to --protocol position")};
    if (given.contains(QLatin1String("--protocol-size")) && protocol != Protocol::Orientation)
        return Failure{QStringLiteral("--protocol-size applies to --protocol orientation")};
    if (options.fit)
        if (const std::optional<std::string> problem = fitProblem(protocol, *options.fit))
            return Failure{QStringLiteral("--fit: %1").arg(QString::fromStdString(*problem))};
    // A protocol must produce something: an experiment file to write the curve, or a fit to print.
    if (options.experimentFile.isEmpty() && !options.fit)
        return Failure{QStringLiteral("--protocol needs --experiment FILE or --fit")};
    // writesExperimentFile decides whether these options still describe the plain variable-radius
    // experiment, which is the only one --images draws.
    if (!options.imageDirectory.isEmpty() && !options.experimentFile.isEmpty()
        && !writesExperimentFile(options))
        return Failure{QStringLiteral("--images draws the variable-radius experiment: with --experiment it "
                                      "takes area-summation without --protocol-range or --trials")};
    return {};
}

// What a sweep cannot be combined with, and what needs a sweep's table.
Result<void> checkCombination(const BatchOptions& options, const QStringList& given)
{
    // Outputs that belong to a single run. A fit without a table counts because it prints its
    // lines. --spikes and --wav count here, while --trials, --seed and --ms-per-unit alone only
    // raise spikeTrains.
    const bool singleRunOutput = !options.psthFile.isEmpty() || !options.experimentFile.isEmpty()
                              || !options.imageDirectory.isEmpty() || options.summary
                              || (options.fit && options.tableFile.isEmpty())
                              || !options.spikesFile.isEmpty() || !options.wavFile.isEmpty();
    // Testing spikeTrains as well catches --trials, --seed or --ms-per-unit given with --table,
    // which singleRunOutput does not cover.
    if (!options.tableFile.isEmpty() && (singleRunOutput || options.spikeTrains))
        return Failure{QStringLiteral("--table cannot be combined with --psth, --experiment, --images, "
                              "--summary or the spike options: a sweep writes its table only")};
    // These four options only shape a sweep, so without --table they fail, naming the first one
    // found in the order listed.
    if (options.tableFile.isEmpty()) {
        for (const char* tableOption : {"--sweep", "--experiment-metrics", "--jobs", "--shard"})
            if (given.contains(QLatin1String(tableOption)))
                return Failure{QStringLiteral("%1 needs --table FILE").arg(QLatin1String(tableOption))};
    }
    // The old spelling is tied to --experiment-metrics alone. The new spelling is also accepted
    // with --protocol, because given records each spelling separately.
    if (given.contains(QLatin1String("--metrics-window")) && !options.experimentMetrics)
        return Failure{QStringLiteral("--metrics-window needs --experiment-metrics")};
    if (given.contains(QLatin1String("--lab-window")) && !options.experimentMetrics && !options.protocol)
        return Failure{QStringLiteral("--lab-window needs --experiment-metrics or --protocol")};
    // given.size() > 1 means any other option appears alongside it, and a parameter file is
    // refused too. The early return skips the "nothing to do" test, which this option would
    // otherwise fail.
    if (options.mysteryAnswers) {
        if (given.size() > 1 || options.parameterFile)
            return Failure{QStringLiteral("--mystery-answers stands alone: it computes nothing else")};
        return {};
    }
    // Image format and palette settings need an image directory to apply to.
    for (const char* imageOption : {"--format", "--palette"})
        if (given.contains(QLatin1String(imageOption)) && options.imageDirectory.isEmpty())
            return Failure{QStringLiteral("%1 needs --images DIR").arg(QLatin1String(imageOption))};
    // Runs after the sweep and mystery rules, so a single-run protocol problem is reported only
    // once those simpler conflicts have passed.
    if (const Result<void> lab = checkProtocolCombination(options, given); !lab)
        return lab;
    // Applies only when the spike settings serve no output: no spike file, no sound, no images and
    // no protocol. With a protocol, parseBatchOptions has already given the trials to the protocol
    // or cleared spikeTrains.
    if (options.spikeTrains && options.spikesFile.isEmpty() && options.wavFile.isEmpty()
        && options.imageDirectory.isEmpty() && !options.protocol) {
        for (const char* trainOption : {"--trials", "--seed", "--ms-per-unit"})
            if (given.contains(QLatin1String(trainOption)))
                return Failure{QStringLiteral("%1 needs --spikes FILE, --wav FILE or --images DIR")
                    .arg(QLatin1String(trainOption))};
    }
    // Settings alone, such as --set, --seed with --images absent, or a parameter file with no
    // output option, leave nothing to compute.
    if (!singleRunOutput && options.tableFile.isEmpty())
        return Failure{QStringLiteral("nothing to do: give --psth, --experiment, --images, --summary, "
                              "--spikes, --wav or --table")};
    return {};
}

}  // namespace

// The extension comes from the same picture-format row that defines the format, so file names and
// --format names stay consistent.
QLatin1String imageExtension(ImageFormat format)
{
    return latin1(pictureFormatRow(format).extension);
}

// Failures describe a bad command line. --help, --version and --list-examples return as soon as
// they are read, skipping the rest of the arguments and every combination check, although an
// earlier bad argument is still reported first.
Result<BatchOptions> parseBatchOptions(const QStringList& arguments)
{
    BatchOptions options;
    // Wraps a message as a failed Result<BatchOptions>, so each error path is a single return.
    auto fail = [](const QString& message) -> Result<BatchOptions> { return Failure{message}; };
    // Only one parameter file is allowed. Before --merge is seen, a positional argument lands
    // here, so any second positional fails with both names.
    auto addParameterFile = [&options](const QString& path) -> Result<void> {
        if (options.parameterFile)
            return Failure{
                QStringLiteral("only one parameter file can be given, got \"%1\" and \"%2\"")
                    .arg(*options.parameterFile, path)};
        options.parameterFile = path;
        return {};
    };

    // Records each spelling as it is accepted, repeats included. The checks use it to tell an
    // option that was typed from a field that merely holds its default, and to count repeats.
    QStringList given;  // the options used, by name
    // Set by "--". After it, every argument counts as positional even when it starts with "-".
    bool optionsEnded = false;
    // Collects --protocol and its settings. It is copied into options.protocol only after the
    // loop, and only when --protocol was named or a fit needs it.
    ProtocolOption protocol;
    // Ends the loop true only when --protocol appeared exactly once, because a second occurrence
    // sets it false and fails.
    bool protocolNamedOnce = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is positional, not an option, so it can name standard output as a parameter
        // file or a merge part.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            // Once --merge has been read, every later positional argument becomes a part to merge
            // instead of a parameter file.
            if (!options.mergeFile.isEmpty()) {
                options.mergeParts.append(argument);
                continue;
            }
            if (const Result<void> added = addParameterFile(argument); !added)
                return fail(added.error());
            continue;
        }
        // Compared only after the positional test, which "--" does not meet because it starts with
        // "-" and is longer than one character.
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        // The "=" form is recognised only after "--". So "-h=x" is looked up whole and reported as
        // unknown, and only a long option can carry an attached value.
        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(u'=') : -1;
        const QString name = equals < 0 ? argument : argument.left(equals);
        // An unknown option fails immediately, before any later argument is read.
        const OptionName* option = findOption(name);
        if (!option)
            return fail(QStringLiteral("unknown option \"%1\"").arg(name));

        QString value;
        // A flag with "=value" fails. An option that takes a value uses the attached text if there
        // is one, and otherwise the next argument unless that one starts with "--". This lets "-"
        // and negative numbers such as "-40:40:2" serve as values.
        if (option->argumentName.isEmpty()) {
            if (equals >= 0)
                return fail(QStringLiteral("%1 takes no value").arg(option->name));
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
            value = arguments[++i];
        }
        // Catches both a missing value ("--psth" at the end, or followed by another "--" option)
        // and an empty attached one ("--psth="), so a stored value is never empty.
        if (!option->argumentName.isEmpty() && value.isEmpty())
            return fail(QStringLiteral("%1 needs %2").arg(option->name, argumentName(*option)));

        // Appended before the switch, so the repeat checks below treat a count of 2 or more as a
        // second occurrence.
        given.append(option->name);
        // A default Result<void> means success. Cases that only set a flag leave it that way.
        Result<void> taken;
        switch (option->kind) {
        // Overrides keep their command-line order and may repeat, including the same key twice,
        // and are applied later in that order.
        case OptionKind::Set: {
            ParameterOverride override;
            taken = parseOverride(value, override);
            options.overrides.push_back(override);
            break;
        }
        case OptionKind::Psth:
            taken = storeOutput(options.psthFile, *option, value);
            break;
        case OptionKind::Experiment:
            taken = storeOutput(options.experimentFile, *option, value);
            break;
        case OptionKind::Images:
            taken = storeOutput(options.imageDirectory, *option, value);
            break;
        case OptionKind::Format:
        case OptionKind::Palette:
            // Format and palette have no empty-string marker like the outputs, so a repeat is
            // detected by counting their spelling in given.
            if (given.count(option->name) > 1)
                taken = Failure{QStringLiteral("%1 given more than once").arg(option->name)};
            else if (option->kind == OptionKind::Format)
                taken = parseFormat(value, options.imageFormat);
            else
                taken = parsePalette(value, options.colourBlindColours);
            break;
        case OptionKind::Summary:
            options.summary = true;
            break;
        case OptionKind::Example:
            taken = storeExample(options.example, value);
            break;
        // Returns at once with only this flag settled. Whatever follows on the command line is
        // neither read nor checked.
        case OptionKind::ListExamples:
            options.listExamples = true;
            return options;
        case OptionKind::Spikes:
            taken = storeOutput(options.spikesFile, *option, value);
            // Each spike-related option raises spikeTrains. After the loop, a protocol may take
            // the trials for itself and lower it again.
            options.spikeTrains = true;
            break;
        case OptionKind::Wav:
            taken = storeOutput(options.wavFile, *option, value);
            options.spikeTrains = true;
            break;
        case OptionKind::Trials:
            taken = parseTrials(value, options.trials);
            options.spikeTrains = true;
            break;
        case OptionKind::Seed:
            taken = parseSeed(value, options.seed);
            options.spikeTrains = true;
            break;
        case OptionKind::MsPerUnit:
            taken = parseMsPerUnit(value, options.msPerUnit);
            options.spikeTrains = true;
            break;
        case OptionKind::Sweep:
            taken = addSweep(value, options.sweeps);
            break;
        case OptionKind::Table:
            taken = storeOutput(options.tableFile, *option, value);
            break;
        case OptionKind::ExperimentMetrics:
            options.experimentMetrics = true;
            break;
        case OptionKind::MetricsWindow:
            // The typed spelling is passed so the message names the alias that was used. Given
            // twice, the later window replaces the earlier one.
            taken = parseLabWindow(option->name, value, options.labWindow);
            break;
        case OptionKind::MysteryAnswers:
            taken = parseSeedRange(value, options.mysteryAnswers);
            break;
        case OptionKind::Jobs:
            taken = parseJobs(value, options.jobs);
            break;
        case OptionKind::Shard:
            taken = parseShard(value, options.shard);
            break;
        case OptionKind::Protocol:
            // Counts this occurrence too. The first one parses the name, and a second one fails
            // and leaves protocolNamedOnce false.
            protocolNamedOnce = given.count(option->name) == 1;
            taken = protocolNamedOnce ? parseProtocolName(value, protocol.protocol)
                                      : Failure{QStringLiteral("--protocol given more than once")};
            break;
        case OptionKind::ProtocolRange:
            taken = parseProtocolRange(value, protocol.range);
            break;
        case OptionKind::ProtocolSpot:
            taken = parseProtocolNumber(*option, value, true, protocol.spotSize);
            break;
        case OptionKind::ProtocolAngle:
            taken = parseProtocolNumber(*option, value, false, protocol.angleDegrees);
            break;
        // gratingSize is filled through a local double, so it is set only after parsing, and then
        // even when parsing failed, in which case the failure ends the parse anyway.
        case OptionKind::ProtocolSize: {
            double size = 0.0;
            taken = parseProtocolNumber(*option, value, true, size);
            protocol.gratingSize = size;
            break;
        }
        case OptionKind::Fit:
            taken = parseFit(value, options.fit);
            break;
        case OptionKind::Resamples:
            taken = parseResamples(value, options.resamples);
            break;
        case OptionKind::Manifest:
            taken = storeOutput(options.manifestFile, *option, value);
            break;
        case OptionKind::Merge:
            taken = storeOutput(options.mergeFile, *option, value);
            break;
        // Help returns at once and Version below does the same, so "--help" after a bad option
        // still reports the bad option, but any argument after it is never looked at.
        case OptionKind::Help:
            options.help = true;
            return options;
        case OptionKind::Version:
            options.version = true;
            return options;
        }
        // Every failure from a case ends the parse with that case's message, so at most one error
        // is ever reported.
        if (!taken)
            return fail(taken.error());
    }

    // Merging ignores everything else. A positional argument before --merge was taken as the
    // parameter file, and is moved here to the front of the parts, ahead of those named after OUT.
    if (!options.mergeFile.isEmpty()) {
        // A part named before --merge was taken for a parameter file.
        if (options.parameterFile)
            options.mergeParts.prepend(*std::exchange(options.parameterFile, std::nullopt));
        // Any option besides --merge fails, including --manifest and --set, because given counts
        // every spelling used.
        if (given.size() > 1)
            return fail(QStringLiteral("--merge stands alone: it merges the parts and computes nothing"));
        // OUT alone, with no parts after it, has nothing to merge.
        if (options.mergeParts.isEmpty())
            return fail(QStringLiteral("--merge needs the manifests of the parts after OUT"));
        return options;
    }
    // An example is a complete starting point, so naming a parameter file as well is refused
    // rather than one silently winning.
    if (options.example && options.parameterFile)
        return fail(QStringLiteral("--example takes the place of a parameter file: give one of "
                                   "them, not \"%1\" as well")
                        .arg(*options.parameterFile));
    // The protocol settings are kept in the local protocol even when --protocol is absent. This
    // refuses them instead of letting them be dropped quietly.
    for (const char* setting : {"--protocol-range", "--protocol-spot", "--protocol-angle", "--protocol-size"})
        if (given.contains(QLatin1String(setting)) && !protocolNamedOnce)
            return fail(QStringLiteral("%1 needs --protocol NAME").arg(QLatin1String(setting)));
    // A parameter file that holds a session is read here, before the protocol is copied into
    // options. takeSessionDefaults is passed the local protocol and protocolNamedOnce that the
    // next step relies on.
    if (options.parameterFile && holdsSession(*options.parameterFile)) {
        const Result<Session> session = readSessionFile(*options.parameterFile);
        if (!session)
            return fail(session.error());
        takeSessionDefaults(*session, given, options, protocol, protocolNamedOnce);
    }
    // A fit alone fits the variable-radius experiment's curve.
    if (protocolNamedOnce || (options.fit && options.tableFile.isEmpty()))
        options.protocol = protocol;
    // When a protocol runs and --trials was typed, the trial count goes to the protocol.
    // spikeTrains then stays set only if an output also wants spike trains.
    if (options.protocol && given.contains(QLatin1String("--trials"))) {
        // For example, "--protocol position --trials 20 --experiment p.csv" gives protocolTrials
        // 20 and spikeTrains false, while adding "--spikes s.csv" makes spikeTrains true again.
        options.protocolTrials = options.trials;
        // The trials are the protocol's unless spikes are asked for as well.
        options.spikeTrains = !options.spikesFile.isEmpty() || !options.wavFile.isEmpty()
                           || !options.imageDirectory.isEmpty();
    } else if (options.protocol && options.spikesFile.isEmpty() && options.wavFile.isEmpty()
               && options.imageDirectory.isEmpty()) {
        options.spikeTrains = false;  // --seed or --ms-per-unit alone serve no trials
    }
    // Runs after the protocol and spike flags are final, since its rules read options.protocol,
    // protocolTrials and spikeTrains.
    if (const Result<void> combined = checkCombination(options, given); !combined)
        return fail(combined.error());
    // Two texts in one stream could not be told apart.
    const int standardOutputs = int(options.psthFile == StandardOutputName)
        + int(options.experimentFile == StandardOutputName) + int(options.summary || (options.fit && options.tableFile.isEmpty()))
        + int(options.tableFile == StandardOutputName) + int(options.spikesFile == StandardOutputName)
        + int(options.wavFile == StandardOutputName);
    // Each name compared with StandardOutputName is one writer. --summary counts as one, and so
    // does a fit without a table because it prints. For example, "--psth - --summary" counts 2 and
    // fails.
    if (standardOutputs > 1)
        return fail(QStringLiteral("only one of --psth -, --experiment -, --spikes -, --wav -, "
                                   "--table - and --summary (with --fit) can write to standard output"));
    // A manifest sent to standard output would mix with any other text there, so it needs the
    // stream to itself.
    if (standardOutputs > 0 && options.manifestFile == StandardOutputName)
        return fail(QStringLiteral("--manifest - needs standard output to itself"));
    return options;
}

// Builds the help text from the live tables: the settings keys come from parameterKeys() and the
// --format choices come from formatNames, so the text follows those lists without being edited.
QString batchUsageText()
{
    // The settings keys, wrapped under the descriptions' column.
    const QString indent(21, u' ');
    // Keys are laid out 21 columns in and wrapped before column 80. A line with a key on it is
    // flushed when adding a space and the next key would pass 80. The first key on a line is
    // always placed, even if it alone is too long.
    QString keys;
    QString line = indent;
    for (const ParameterKey& key : parameterKeys()) {
        // For example, a line holding 21 spaces plus 50 characters, with a next key of 10
        // characters, gives 71 + 1 + 10 = 82, which is over 80, so the line is flushed and the key
        // starts the next line.
        if (line.size() > indent.size() && line.size() + 1 + key.key.size() > 80) {
            keys += line + u'\n';
            line = indent;
        }
        // A space separates keys on the same line, but none follows the indent.
        if (line.size() > indent.size())
            line += u' ';
        line += QString(key.key);
    }
    // The last partial line is always added and ends in a newline, so the %1 slot fills whole
    // lines before the next text.
    keys += line + u'\n';

    // %1 takes the wrapped key block and %2 takes the format names joined with "|". The
    // multi-argument arg replaces every occurrence of each marker, so both places that show %2 get
    // the list.
    return QStringLiteral(
               "Usage: tessaly-batch [PARAMFILE | --example NAME] [--set KEY=VALUE]...\n"
               "                     [--psth FILE] [--experiment FILE]\n"
               "                     [--images DIR [--format %2]\n"
               "                      [--palette default|colour-blind]] [--summary]\n"
               "                     [--spikes FILE] [--wav FILE] [--trials N] [--seed S]\n"
               "                     [--ms-per-unit X]\n"
               "                     [--protocol NAME [--protocol-range FROM:TO:STEP]\n"
               "                      [--protocol-spot N] [--protocol-angle A] [--protocol-size N]]\n"
               "                     [--fit dog|rog [--resamples N]]\n"
               "       tessaly-batch [PARAMFILE | --example NAME] [--set KEY=VALUE]...\n"
               "                     [--sweep KEY=FROM:TO:STEP]... --table FILE\n"
               "                     [--experiment-metrics [--lab-window FROM:TO] [--fit dog|rog]]\n"
               "                     [--jobs N] [--shard K/N]\n"
               "       tessaly-batch --merge OUT PART...\n"
               "       tessaly-batch --list-examples\n"
               "       tessaly-batch --mystery-answers FROM:TO\n"
               "\n"
               "Computes the PSTH of the Tessaly model neuron without a window and writes the\n"
               "results, for one parameter set or for a whole grid of them. Runs without a\n"
               "display (over ssh, in CI).\n"
               "\n"
               "  PARAMFILE          Neuron parameter file or Tessaly settings file (INI text),\n"
               "                     read like \"Load neuron parameters\": a missing key or a value\n"
               "                     that is no number takes its start-up default. Without it\n"
               "                     every parameter starts at its default.\n"
               "                       Example: tessaly-batch neuron.txt --summary\n"
               "  --example NAME     Starts from the bundled example NAME instead, read exactly\n"
               "                     as its parameter file; --set applies after it.\n"
               "                       Example: tessaly-batch --example off-centre --summary\n"
               "  --list-examples    Prints one line per example: name, title and description,\n"
               "                     separated by tabs.\n"
               "                       Example: tessaly-batch --list-examples | cut -f1,2\n"
               "  --set KEY=VALUE    Overrides one parameter after PARAMFILE or the example is\n"
               "                     read; may be repeated and applies in order. KEY is a\n"
               "                     settings key (any case), VALUE a number with \".\" as\n"
               "                     decimal separator:\n"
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
               "  --format %2\n"
               "                     The file type of those images (default png); the names end\n"
               "                     in it. SVG and PDF are vector drawings of the same 500 x 500\n"
               "                     px that print sharply: the plots as paths and text, the\n"
               "                     field and stimulus as one lossless image with the field's\n"
               "                     edge, the stimulus outline and a scale bar over it.\n"
               "                       Example: --images plots --format svg\n"
               "  --palette default|colour-blind\n"
               "                     The colours of those images (default: default). colour-blind\n"
               "                     draws the ON and OFF zones, the field's edge and the PSTH\n"
               "                     while the stimulus is on in the colours of Okabe & Ito, which\n"
               "                     people with a red-green deficiency tell apart (ON sky blue,\n"
               "                     OFF vermillion, edge and PSTH yellow).\n"
               "                       Example: --images plots --palette colour-blind\n"
               "  --summary          Prints RadiusOfReceptiveField, MaximumArrivalDelay,\n"
               "                     TurnOffTime, ResponseDuration, turn_off_signal_PSTH_response\n"
               "                     and ComputedBinCount as \"key: value\" lines.\n"
               "                       Example: tessaly-batch --summary\n"
               "\n"
               "Spike trains (the PSTH read as spikes per second; each trial an inhomogeneous\n"
               "Poisson process over the computed bins 0 .. ComputedBinCount - 1, where bin j\n"
               "lasts TimeScale x X ms, X the milliseconds per time unit; negative frequencies\n"
               "count as 0):\n"
               "  --spikes FILE      Writes every spike of every trial as CSV (\"-\": standard\n"
               "                     output): the header \"trial,time_ms\", then one line per\n"
               "                     spike, trials counted from 1, times in ms from the start of\n"
               "                     bin 0 in their shortest exact form.\n"
               "                       Example: --spikes spikes.csv\n"
               "  --wav FILE         Writes the trials as clicks, 1 ms per spike, as a WAV\n"
               "                     sound (44.1 kHz, mono, 16-bit PCM; \"-\": standard output):\n"
               "                     the trials one after another, each led in and out by 300 ms\n"
               "                     of spontaneous firing at SpontaneousActivity. Sounds longer\n"
               "                     than 10 minutes are refused.\n"
               "                       Example: --wav spikes.wav   or   --wav - | aplay\n"
               "  --trials N         Number of trials, 1 to 100000 (default 20). --spikes writes\n"
               "                     each trial as it is drawn, so memory stays bounded; the\n"
               "                     raster shows trials 1 to 100 at most.\n"
               "                       Example: --trials 50\n"
               "  --seed S           Seed of the random draws, a whole number from 0 to\n"
               "                     18446744073709551615 (default 1). Trial k of a seed is the\n"
               "                     same whatever the number of trials; the same parameters and\n"
               "                     seed give the same spikes and the same sound every time.\n"
               "                       Example: --seed 42\n"
               "  --ms-per-unit X    Milliseconds one model time unit lasts, any number above 0\n"
               "                     (default 10: the default neuron responds after 16 ms and\n"
               "                     its flash lasts about 0.6 s; 1 gives the earlier clock).\n"
               "                     The spike times, the sound and the raster follow it.\n"
               "                       Example: --ms-per-unit 1\n"
               "  With --images, any of these also writes psth-raster.png (.svg, .pdf with\n"
               "  --format): the PSTH plot with the trials' raster, a row of ticks per trial\n"
               "  over its upper part.\n"
               "\n"
               "Sweeps (one table row per parameter set, computed exactly as a single run with\n"
               "the same --set values):\n"
               "  --sweep KEY=FROM:TO:STEP\n"
               "                     Steps KEY from FROM to TO inclusive (a last value beyond TO\n"
               "                     is not taken; STEP may be negative, not 0). Several --sweep\n"
               "                     options make the grid of all combinations, the first key\n"
               "                     varying slowest. Applies after PARAMFILE and every --set.\n"
               "                       Example: --sweep Parameter2=10:16:0.5\n"
               "  --table FILE       Writes the table as CSV (\"-\": standard output): a header,\n"
               "                     then per set index, the swept keys, RadiusOfReceptiveField,\n"
               "                     turn_off_signal_PSTH_response, ComputedBinCount, PSTHPeak,\n"
               "                     PSTHPeakBin, PSTHTrough and PSTHTroughBin (the largest and\n"
               "                     smallest value over bins 1 to ComputedBinCount - 1 and the\n"
               "                     first bin holding it). Numbers in their shortest exact form.\n"
               "                       Example: --table sweep.csv\n"
               "  --experiment-metrics\n"
               "                     Also runs each set's variable-radius experiment with a\n"
               "                     centred spot of light and adds area summation as Sceniak\n"
               "                     et al. 1999 and Cavanaugh et al. 2002 measure it, over the\n"
               "                     lab window (--lab-window). rate(r) is the firing rate over\n"
               "                     that window for radius r = 0 .. R - 1 (R the field radius),\n"
               "                     each bin below 0 counted as 0 before the bins are averaged,\n"
               "                     as no cell fires below 0; raw(r) is the plain mean of the\n"
               "                     same bins; S is SpontaneousActivity:\n"
               "                     Polarity           ON or OFF, the sign of the centre zone\n"
               "                     OptimalRadius      first r with the largest rate(r)\n"
               "                     OptimalRate        rate(OptimalRadius)\n"
               "                     LargestRadiusRate  rate(R - 1)\n"
               "                     SuppressionIndex   (OptimalRate - LargestRadiusRate) /\n"
               "                                        OptimalRate, 0 when OptimalRate is 0;\n"
               "                                        always 0 to 1\n"
               "                     OptimalRateRaw, LargestRadiusRateRaw  raw(r) at those radii\n"
               "                     OptimalRateAboveSpontaneous,\n"
               "                     LargestRadiusRateAboveSpontaneous  raw - S\n"
               "                     SuppressionIndexEvoked  (OptimalRate - LargestRadiusRate) /\n"
               "                                        (OptimalRate - S), empty unless\n"
               "                                        OptimalRate > S; above 1 when the\n"
               "                                        largest spot drives the cell below S\n"
               "                     LabWindowFrom, LabWindowTo  the window in time units\n"
               "                     window_ends_early  1 when the window ends before the\n"
               "                                        neuron's last arrival, else 0\n"
               "                     empty_reason       why the measures are empty: an OFF\n"
               "                                        centre is not measured, as no stimulus\n"
               "                                        of the model drives it yet\n"
               "                       Example: --sweep DistanceToSoma=1:40:5 --experiment-metrics\n"
               "  --lab-window FROM:TO\n"
               "                     The lab's averaging window in model time units, 0 <= FROM\n"
               "                     < TO, for --experiment-metrics and --protocol (the\n"
               "                     experiment's own averaging range does not apply). Default:\n"
               "                     each neuron's sustained phase, from the bin of its last\n"
               "                     arrival (its longest delay, up to the next whole bin) to\n"
               "                     the switch-off. A window set takes the bins\n"
               "                     round(FROM / TimeScale) up to, not including,\n"
               "                     round(TO / TimeScale) (nearest whole bin, halves away from\n"
               "                     0), so it keeps its length in time whatever the TimeScale.\n"
               "                     --metrics-window FROM:TO is its older name (with\n"
               "                     --experiment-metrics).\n"
               "                       Example: --lab-window 0:40\n"
               "  --jobs N           Computes N sets at once (default: one per processor core).\n"
               "                     The rows come out in index order whatever N is.\n"
               "                       Example: --jobs 4\n"
               "  --shard K/N        Computes only the sets whose index is K modulo N (K from 0),\n"
               "                     to spread a sweep over N machines or jobs; --merge puts\n"
               "                     the parts together again, given each part's --manifest.\n"
               "                       Example: --shard 0/10 --manifest part-0.json\n"
               "  --merge OUT PART...\n"
               "                     Merges the parts of a sharded sweep into OUT (\"-\": standard\n"
               "                     output), byte for byte the table one unsharded run writes.\n"
               "                     Each PART is the manifest of a shard's run, which names its\n"
               "                     table (a path from the manifest's folder) and the table's\n"
               "                     SHA-256. The parts must come from one sweep definition\n"
               "                     (parameters, --sweep, metrics and fit) and one program\n"
               "                     version, and hold every index exactly once; otherwise every\n"
               "                     missing shard and index, every repeated index and every\n"
               "                     foreign part is named, OUT is not written and the exit\n"
               "                     status is 1.\n"
               "                       Example: tessaly-batch --merge sweep.csv parts/part-*.json\n"
               "  Progress is shown on standard error when it is a terminal; the model's\n"
               "  messages name their set there (\"set 12: ...\").\n"
               "\n"
               "The receptive-field lab (one point per stimulus: the PSTH of that stimulus,\n"
               "computed exactly as a run with its --set values, averaged over the lab window,\n"
               "--lab-window, each bin below 0 counted as 0):\n"
               "  --protocol NAME    The sweep --experiment writes and --fit fits. NAME is\n"
               "                     area-summation (default: the variable-radius experiment),\n"
               "                     annulus (the inverted centred spot, everything lit but a\n"
               "                     disc, inner radius 0 .. R - 1), position (a small spot\n"
               "                     moved along a line through the field's centre, offsets -R\n"
               "                     .. R px, each centre the nearest whole pixel),\n"
               "                     spatial-frequency (a centred grating, stripe width 2 .. 2R\n"
               "                     px) or orientation (a centred grating rotated 0 .. 180\n"
               "                     degrees in steps of 5); R is the field radius rounded down.\n"
               "                     --experiment then writes CSV: a header naming the swept\n"
               "                     quantity (inner_radius, offset, stripe_width,\n"
               "                     rotation_degrees, or radius for area-summation with a range\n"
               "                     or trials) and average_spike_frequency, then one line per\n"
               "                     point, numbers in their shortest exact form; after them\n"
               "                     average_spike_frequency_raw (the plain mean of the bins),\n"
               "                     window_from, window_to (time units) and window_ends_early\n"
               "                     (1 when the window ends before the neuron's last arrival).\n"
               "                     area-summation alone, without --lab-window, writes the\n"
               "                     experiment's own file over its own averaging range.\n"
               "                       Example: --protocol annulus --experiment annulus.csv\n"
               "  --protocol-range FROM:TO:STEP\n"
               "                     The swept values, in the unit of the file's first column\n"
               "                     (pixels, stripe widths or degrees), FROM <= TO, STEP > 0.\n"
               "                       Example: --protocol position --protocol-range -40:40:2\n"
               "  --protocol-spot N  Position: the spot's radius in pixels (default 3).\n"
               "                       Example: --protocol position --protocol-spot 5\n"
               "  --protocol-angle A Position: the line's direction in degrees, 0 to the right,\n"
               "                     90 upwards (default 0).\n"
               "                       Example: --protocol position --protocol-angle 90\n"
               "  --protocol-size N  Orientation: the grating's size, half its stripe width\n"
               "                     (default RadiusOfStimulus).\n"
               "                       Example: --protocol orientation --protocol-size 12\n"
               "  --trials N, --seed S, --ms-per-unit X\n"
               "                     With --protocol, --trials adds trial_mean,trial_sem to the\n"
               "                     CSV: N single trials per point (the spike trains above),\n"
               "                     their spikes in the lab window as spikes per second, the\n"
               "                     mean and its standard error, and window_from_ms,\n"
               "                     window_to_ms. Same seed, same numbers.\n"
               "                       Example: --protocol position --trials 20 --seed 3\n"
               "  --fit dog|rog      Fits the protocol's curve (area-summation when no --protocol\n"
               "                     is given) by nonlinear least squares from several starts\n"
               "                     and prints \"key: value\" lines. dog: the integrated\n"
               "                     difference of Gaussians (Sceniak et al. 1999) for\n"
               "                     area-summation and annulus, the difference-of-Gaussians\n"
               "                     profile for position, the difference of Gaussians in the\n"
               "                     frequency domain (Enroth-Cugell & Robson 1966) for\n"
               "                     spatial-frequency; rog: the ratio of Gaussians (Cavanaugh\n"
               "                     et al. 2002), area-summation and annulus only. Keys:\n"
               "                     baseline, centre_gain, centre_size (area, annulus),\n"
               "                     centre_width (position) or centre_radius (frequency),\n"
               "                     surround_gain, surround_size, surround_width or\n"
               "                     surround_radius, then optimal_radius and suppression_index\n"
               "                     (area, annulus), zero_crossing (position, when the centre\n"
               "                     outweighs the surround), peak_frequency in cycles per pixel\n"
               "                     and band_pass_index (frequency), and r_squared and rmse. With\n"
               "                     --trials the fit is to the trials' means and each value is\n"
               "                     followed by key_ci_low and key_ci_high, its 95 % bootstrap\n"
               "                     interval over whole trials. A fit that fails prints\n"
               "                     \"fit_failed: \" and the reason. In a sweep with\n"
               "                     --experiment-metrics, the fit of each set's area summation\n"
               "                     adds columns baseline .. rmse and fit_failure (empty when\n"
               "                     the fit holds).\n"
               "                       Example: --protocol position --fit dog\n"
               "  --resamples N      Bootstrap resamples of the intervals, 10 to 100000 (default\n"
               "                     1000), drawn from --seed.\n"
               "                       Example: --fit dog --trials 20 --resamples 2000\n"
               "\n"
               "The mystery neuron:\n"
               "  --mystery-answers FROM:TO\n"
               "                     Prints the answer sheet of the seeds FROM to TO (at most\n"
               "                     100000) and nothing else: a header line, then per seed,\n"
               "                     separated by tabs, Seed, DistanceToSoma, ExponentialDecay,\n"
               "                     Parameter1, Parameter2, RadiusOfReceptiveField and Centre (ON\n"
               "                     or OFF), the values the window's Reveal shows.\n"
               "                       Example: tessaly-batch --mystery-answers 1:30\n"
               "\n"
               "The record of a run:\n"
               "  --manifest FILE    Writes, once the run has succeeded, a JSON record of it:\n"
               "                     format \"tessaly-batch-run\", version 1, program,\n"
               "                     programVersion, commandLine (every argument, the program\n"
               "                     first), started (UTC) and wallSeconds; for a single run its\n"
               "                     parameters (every settings key, once limited), protocol and,\n"
               "                     where random numbers are drawn, seed (decimal text); for a\n"
               "                     sweep its definition (sweep: parameters, axes, sets,\n"
               "                     experimentMetrics, labWindow, fit), shard and table.\n"
               "                       Example: --table sweep.csv --manifest sweep.json\n"
               "\n"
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
               "Exit status: 0 done, 1 a file (or standard output) could not be read or written\n"
               "or the spike trains could not be drawn (a rate too high to draw), 2 bad command\n"
               "line.\n"
               "\n"
               "Examples:\n"
               "  tessaly-batch neuron.txt --set TimeScale=0.1 --psth psth.txt \\\n"
               "      --experiment experiment.txt --images plots --summary\n"
               "  tessaly-batch --trials 10 --seed 7 --spikes spikes.csv --wav spikes.wav\n"
               "  tessaly-batch --sweep Parameter2=10:16:1 --sweep RadiusOfStimulus=10:60:10 \\\n"
               "      --experiment-metrics --table sweep.csv\n")
        .arg(keys, formatNames(QLatin1String("|"), QLatin1String("|")));
}

QString exampleListText()
{
    // One line per example, with name, title and description separated by tabs and ending in a
    // newline. No examples yields an empty text.
    QString text;
    for (const Example& example : examples())
        text += example.name + u'\t' + example.title + u'\t' + example.description + u'\n';
    return text;
}

}  // namespace tessaly

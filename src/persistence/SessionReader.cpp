// Reading a session file: every value checked for its type and range, so that a file that is
// no session changes nothing; missing keys keep their defaults and unknown keys are ignored.
#include "SessionFile.h"

#include "AtomicFile.h"
#include "ModelState.h"
#include "ParameterTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <utility>

namespace tessaly {

namespace {

// What is wrong with the file, thrown from deep inside the reading and caught once.
struct Problem {
    // Only the problem itself, with no full stop: notASessionMessage puts it after the file's name
    // and ends the sentence.
    QString text;
};

// Whole numbers up to here are exact as JSON numbers.
constexpr double LargestExactWhole = 9007199254740992.0;  // 2^53

// Inclusive bounds, so least and most are accepted themselves.
struct Range {
    double least, most;
};

QString numberText(double value)
{
    // Seventeen significant digits give back exactly the number the file held: 0.1 prints as
    // 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

QString keyOf(std::string_view key)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

QJsonObject objectAt(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    // A missing object reads as an empty one, so every key looked up in it takes its default.
    // arrayAt does the same, with an empty list.
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        throw Problem{QStringLiteral("\"%1\" is not an object").arg(key)};
    return value.toObject();
}

QJsonArray arrayAt(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        throw Problem{QStringLiteral("\"%1\" is not a list").arg(key)};
    return value.toArray();
}

// List entries have no key of their own, so the message names the list instead.
QJsonObject objectIn(const QJsonValue& value, const QString& list)
{
    if (!value.isObject())
        throw Problem{QStringLiteral("an entry of \"%1\" is not an object").arg(list)};
    return value.toObject();
}

double checkedNumber(const QJsonValue& value, const QString& key, Range range, bool whole)
{
    if (!value.isDouble())
        throw Problem{QStringLiteral("\"%1\" is not a number").arg(key)};
    const double number = value.toDouble();
    // A bin count of 2.5 is refused here, before its range is checked.
    if (whole && std::trunc(number) != number)
        throw Problem{QStringLiteral("\"%1\" is %2, not a whole number").arg(key, numberText(number))};
    // Written negated so that any value failing either comparison is refused.
    if (!(number >= range.least && number <= range.most))
        throw Problem{QStringLiteral("\"%1\" is %2, outside %3 to %4")
                          .arg(key, numberText(number), numberText(range.least),
                               numberText(range.most))};
    return number;
}

// The value under key, or fallback when the key is missing.
double numberAt(const QJsonObject& object, const QString& key, double fallback, Range range,
                bool whole = false)
{
    const QJsonValue value = object.value(key);
    // The fallback is returned unchecked; only a value present in the file is tested.
    return value.isUndefined() ? fallback : checkedNumber(value, key, range, whole);
}

bool flagAt(const QJsonObject& object, const QString& key, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        throw Problem{QStringLiteral("\"%1\" is not true or false").arg(key)};
    return value.toBool();
}

QString textAt(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isString())
        throw Problem{QStringLiteral("\"%1\" is not a text").arg(key)};
    return value.toString();
}

std::uint64_t seedAt(const QJsonObject& object, const QString& key, std::uint64_t fallback)
{
    // The upper bound keeps the double-to-integer conversion exact, so a stored seed above 2^53 is
    // refused as out of range.
    return std::uint64_t(numberAt(object, key, double(fallback), {0.0, LargestExactWhole}, true));
}

// The values a session may hold: those of the window's controls. Bins and the page are
// whole numbers; the field radius is computed, within the field's view.
std::pair<Range, bool> rangeOf(const ParameterRow& row)
{
    // These integer members come before the general Integer case, which would otherwise give them
    // the bin range 0 to PSTHLength.
    if (row.integer == &Parameters::StimulusType)
        return {{double(CircularStimulus), double(GratingStimulus)}, true};
    if (row.integer == &Parameters::InvertedStimulus)
        return {{0.0, 1.0}, true};
    if (row.integer == &Parameters::ActivePage)
        return {{double(Page::ReceptiveField), double(Page::Experiment)}, true};
    if (row.type == ValueType::Integer)
        return {{0.0, double(ModelState::PSTHLength)}, true};
    // The display-only row is the computed field radius, so it is not limited by a control.
    if (row.displayOnly)
        return {{0.0, double(ModelState::FieldWidth)}, false};
    // Control limits are in scaled units: a control from 5 to 200 with scale 10 allows 0.5 to 20.
    const double scale = row.limits.scale;
    return {{row.limits.minimum / scale, row.limits.maximum / scale}, false};
}

Parameters parametersIn(const QJsonObject& object)
{
    // Starting from the defaults lets an absent key keep its default; each table row is read
    // exactly once.
    Parameters parameters = DefaultParameters;
    for (const ParameterRow& row : parameterTable()) {
        const QString key = keyOf(row.key);
        const auto [range, whole] = rangeOf(row);
        if (row.type == ValueType::Float)
            parameters.*row.number = numberAt(object, key, parameters.*row.number, range, whole);
        else
            parameters.*row.integer = std::int32_t(
                numberAt(object, key, parameters.*row.integer, range, whole));
    }
    return parameters;
}

SessionLab labIn(const QJsonObject& object, bool withTrialSource)
{
    SessionLab lab;
    ProtocolSettings& settings = lab.settings;
    // A missing or empty name keeps the default protocol; an unknown name is refused rather than
    // ignored.
    if (const QString name = textAt(object, QStringLiteral("name")); !name.isEmpty()) {
        const std::optional<Protocol> protocol = protocolNamed(name.toStdString());
        if (!protocol)
            throw Problem{QStringLiteral("\"%1\" is no protocol").arg(name)};
        settings.protocol = *protocol;
    }
    // Lab control ranges; none of these values has to be whole.
    const auto number = [&object](const char* key, double fallback, LabControlRange range) {
        return numberAt(object, QLatin1String(key), fallback, {range.least, range.most});
    };
    settings.spotSize = number("spotSize", settings.spotSize, SpotSizeRange);
    settings.angleDegrees = number("angleDegrees", settings.angleDegrees, AngleRange);
    settings.stepDegrees = number("stepDegrees", settings.stepDegrees, StepRange);
    // Lab trials must be whole, from 0 to MostLabTrials.
    settings.trials = int(numberAt(object, QStringLiteral("trials"), settings.trials,
                                   {0.0, double(MostLabTrials)}, true));
    lab.fit = flagAt(object, QStringLiteral("fit"), lab.fit);
    const QJsonObject range = objectAt(object, QStringLiteral("range"));
    // An empty "range" object is taken as absent, so the default is kept rather than a sweep from
    // 0 to 0. In a non-empty one, a missing from or to is 0 and a missing step is 1.
    if (!range.isEmpty()) {
        const Range any{-LargestExactWhole, LargestExactWhole};
        SweepRange sweep{numberAt(range, QStringLiteral("from"), 0.0, any),
                         numberAt(range, QStringLiteral("to"), 0.0, any),
                         numberAt(range, QStringLiteral("step"), 1.0, {1e-9, LargestExactWhole})};
        // Equal ends are accepted, as a single-point sweep; only a range that runs downwards is
        // refused.
        if (sweep.from > sweep.to)
            throw Problem{QStringLiteral("the protocol's range runs from %1 down to %2")
                              .arg(numberText(sweep.from), numberText(sweep.to))};
        settings.range = sweep;
    }
    // Checked with contains so that an absent key leaves the default; a present value must be
    // positive and at most FieldWidth.
    if (object.contains(QStringLiteral("gratingSize")))
        settings.gratingSize = numberAt(object, QStringLiteral("gratingSize"), 0.0,
                                        {1e-9, double(ModelState::FieldWidth)});
    // A session saved before the lab had a window of its own has no key: the default window.
    const QJsonObject window = objectAt(object, QStringLiteral("labWindow"));
    if (!window.isEmpty()) {
        const Range times{0.0, LargestExactWhole};
        const TimeWindow set{numberAt(window, QStringLiteral("from"), 0.0, times),
                             numberAt(window, QStringLiteral("to"), 0.0, times)};
        // Unlike the sweep range, equal ends are refused: a window from 100 to 100 fails.
        if (!(set.to > set.from))
            throw Problem{QStringLiteral("the lab window runs from %1 to %2, not forwards")
                              .arg(numberText(set.from), numberText(set.to))};
        settings.window = set;
    }
    // Only a computed curve's lab (in pins or results) carries its trials' seed and clock. The
    // page's lab, read with false, keeps its defaults.
    if (withTrialSource) {
        settings.seed = seedAt(object, QStringLiteral("seed"), settings.seed);
        settings.msPerUnit = numberAt(object, QStringLiteral("msPerUnit"), settings.msPerUnit,
                                      {LeastMsPerUnit, MostMsPerUnit});
    }
    return lab;
}

std::optional<SessionLab> optionalLabIn(const QJsonObject& object)
{
    // Checked with contains so that "protocol": {} still gives a lab with default settings, while
    // an absent key gives none.
    if (!object.contains(QStringLiteral("protocol")))
        return std::nullopt;
    return labIn(objectAt(object, QStringLiteral("protocol")), true);
}

std::vector<SessionPin> pinsIn(const QJsonObject& pins, const QString& plot)
{
    std::vector<SessionPin> read;
    for (const QJsonValue& entry : arrayAt(pins, plot)) {
        const QJsonObject pin = objectIn(entry, plot);
        // A pin without "parameters" gets the default parameters.
        read.push_back({parametersIn(objectAt(pin, QStringLiteral("parameters"))),
                        optionalLabIn(pin)});
    }
    return read;
}

SessionResults resultsIn(const QJsonObject& object)
{
    SessionResults results;
    results.parameters = parametersIn(objectAt(object, QStringLiteral("parameters")));
    results.lab = optionalLabIn(object);
    // Results saved without the flag count as complete.
    results.complete = flagAt(object, QStringLiteral("complete"), true);
    const Range finite{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // The variable-radius experiment's points are its radii, one per entry of its values.
    const Range x = results.lab ? finite : Range{0.0, ModelState::ExperimentLength - 1.0};
    for (const QJsonValue& entry : arrayAt(object, QStringLiteral("points"))) {
        const QJsonObject point = objectIn(entry, QStringLiteral("points"));
        SessionPoint read;
        // Without a lab, x must be a whole index from 0 to ExperimentLength - 1. With a lab, any
        // finite number is accepted.
        read.x = numberAt(point, QStringLiteral("x"), 0.0, x, !results.lab);
        read.y = numberAt(point, QStringLiteral("y"), 0.0, finite);
        read.trialMean = numberAt(point, QStringLiteral("trialMean"), 0.0, finite);
        // The standard error may not be negative.
        read.sem = numberAt(point, QStringLiteral("sem"), 0.0, {0.0, finite.most});
        // Each rate is checked on its own, and any error names the list.
        for (const QJsonValue& rate : arrayAt(point, QStringLiteral("trialRates")))
            read.trialRates.push_back(checkedNumber(rate, QStringLiteral("trialRates"), finite, false));
        results.points.push_back(std::move(read));
    }
    return results;
}

SpikeSettings spikesIn(const QJsonObject& object)
{
    SpikeSettings spikes;
    spikes.showRaster = flagAt(object, QStringLiteral("showRaster"), spikes.showRaster);
    spikes.trials = int(numberAt(object, QStringLiteral("trials"), spikes.trials,
                                 {double(MinimumTrials), double(MaximumTrials)}, true));
    spikes.seed = seedAt(object, QStringLiteral("seed"), spikes.seed);
    spikes.msPerUnit = numberAt(object, QStringLiteral("msPerUnit"), spikes.msPerUnit,
                                {LeastMsPerUnit, MostMsPerUnit});
    return spikes;
}

Session sessionIn(const QJsonObject& root)
{
    // Comparing whole JSON values means a missing format, or one that is not text, fails the same
    // way as a wrong name.
    if (root.value(QStringLiteral("format")) != QJsonValue(QLatin1String(SessionFormatName)))
        throw Problem{QStringLiteral("it does not say \"format\": \"%1\"")
                          .arg(QLatin1String(SessionFormatName))};
    Session session;
    session.program = textAt(root, QStringLiteral("program"));
    session.parameters = parametersIn(objectAt(root, QStringLiteral("parameters")));
    // The page's lab is read without a trial source; see labIn.
    session.lab = labIn(objectAt(root, QStringLiteral("protocol")), false);
    const QJsonObject pins = objectAt(root, QStringLiteral("pins"));
    session.psthPins = pinsIn(pins, QStringLiteral("psth"));
    session.experimentPins = pinsIn(pins, QStringLiteral("experiment"));
    // Results are set only when the key exists, so a session without them keeps none.
    if (root.contains(QStringLiteral("results")))
        session.results = resultsIn(objectAt(root, QStringLiteral("results")));
    session.spikes = spikesIn(objectAt(root, QStringLiteral("spikes")));
    // A "mystery" object without a seed gives seed 0.
    if (root.contains(QStringLiteral("mystery")))
        session.mysterySeed = seedAt(objectAt(root, QStringLiteral("mystery")),
                                     QStringLiteral("seed"), 0);
    return session;
}

QString notASessionMessage(const QString& path, const QString& problem)
{
    // The path is shown with the platform's separators; the problem follows the colon.
    return QStringLiteral("The file \"%1\" is not a Tessaly session: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

}  // namespace

Result<Session> parseSessionFile(const QByteArray& text, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure{notASessionMessage(
            path, QStringLiteral("it is no JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset))};
    if (!document.isObject())
        return Failure{notASessionMessage(path, QStringLiteral("it is no JSON object"))};
    const QJsonObject root = document.object();
    // A newer program's file is refused before its keys are judged by this version's rules.
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A version that is not a number falls through to the check below, which refuses it as not a
    // number.
    if (version.isDouble() && version.toDouble() > SessionFormatVersion)
        return Failure{QStringLiteral("The file \"%1\" was saved by a newer Tessaly (session version "
                                      "%2); this one opens sessions up to version %3.")
                           .arg(QDir::toNativeSeparators(path), numberText(version.toDouble()))
                           .arg(SessionFormatVersion)};
    try {
        // Called only to validate, so its result is dropped. A missing version counts as the
        // current one, and 0 or 0.5 are refused by the range and the whole-number test.
        numberAt(root, QStringLiteral("version"), SessionFormatVersion,
                 {1.0, double(SessionFormatVersion)}, true);
        return sessionIn(root);
    } catch (const Problem& problem) {
        return Failure{notASessionMessage(path, problem.text)};
    }
}

Result<Session> readSessionFile(const QString& path)
{
    const FileText file = readExistingFile(path, SessionFileSizeLimit);
    if (!file) {
        // Only the size refusal gets a session message; other read errors are passed on with their
        // own message.
        if (file.error().tooLarge)
            return Failure{notASessionMessage(path, QStringLiteral("it is larger than 16 MiB"))};
        return Failure{file.error().message};
    }
    return parseSessionFile(*file, path);
}

bool holdsSession(const QString& path)
{
    // A device or a FIFO would lose what is peeked at.
    QFile file(path);
    // The isFile test comes first, so a device or FIFO is never opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // peek does not consume the bytes. Only the first 64 bytes, trimmed of whitespace, are judged.
    const QByteArray start = file.peek(64).trimmed();
    const QByteArray bom("\xEF\xBB\xBF");
    // A UTF-8 byte order mark may come before the brace, with whitespace after it: "\xEF\xBB\xBF
    // {" counts, "[" does not.
    return start.startsWith('{') || (start.startsWith(bom) && start.mid(bom.size()).trimmed().startsWith('{'));
}

}  // namespace tessaly

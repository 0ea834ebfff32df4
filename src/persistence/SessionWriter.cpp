// The session file's text. Its keys, at the top: "format", "version", "program",
// "parameters" (every parameter under its settings key), "protocol" (the lab's choice),
// "pins" ("psth" and "experiment": lists of parameter sets), "results" (the experiment's last
// curve), "spikes" and, during a mapping exercise, "mystery" (its seed alone).
#include "SessionFile.h"

#include "AtomicFile.h"
#include "ParameterTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaly {

namespace {

QString keyOf(std::string_view key)
{
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

QJsonObject parametersObject(const Parameters& parameters)
{
    QJsonObject object;
    for (const ParameterRow* row : parametersInSettingsOrder())
        object.insert(keyOf(row->key), row->type == ValueType::Float
                                           ? QJsonValue(parameters.*row->number)
                                           : QJsonValue(qint64(parameters.*row->integer)));
    return object;
}

// The lab's choice; a computed curve's also names the seed and clock of its trials.
QJsonObject labObject(const SessionLab& lab, bool withTrialSource)
{
    const ProtocolSettings& settings = lab.settings;
    QJsonObject object{
        {QStringLiteral("name"), QString::fromStdString(protocolName(settings.protocol))},
        {QStringLiteral("spotSize"), settings.spotSize},
        {QStringLiteral("angleDegrees"), settings.angleDegrees},
        {QStringLiteral("stepDegrees"), settings.stepDegrees},
        {QStringLiteral("fit"), lab.fit},
        {QStringLiteral("trials"), settings.trials},
    };
    if (settings.range)
        object.insert(QStringLiteral("range"),
                      QJsonObject{{QStringLiteral("from"), settings.range->from},
                                  {QStringLiteral("to"), settings.range->to},
                                  {QStringLiteral("step"), settings.range->step}});
    if (settings.gratingSize)
        object.insert(QStringLiteral("gratingSize"), *settings.gratingSize);
    // Only a window the user set: without the key the lab takes each neuron's sustained phase.
    if (settings.window)
        object.insert(QStringLiteral("labWindow"),
                      QJsonObject{{QStringLiteral("from"), settings.window->from},
                                  {QStringLiteral("to"), settings.window->to}});
    if (withTrialSource) {
        object.insert(QStringLiteral("seed"), qint64(settings.seed));
        object.insert(QStringLiteral("msPerUnit"), settings.msPerUnit);
    }
    return object;
}

QJsonArray pinsArray(const std::vector<SessionPin>& pins)
{
    QJsonArray array;
    for (const SessionPin& pin : pins) {
        QJsonObject object{{QStringLiteral("parameters"), parametersObject(pin.parameters)}};
        if (pin.lab)
            object.insert(QStringLiteral("protocol"), labObject(*pin.lab, true));
        array.append(object);
    }
    return array;
}

QJsonArray numbersArray(const std::vector<double>& numbers)
{
    QJsonArray array;
    for (double number : numbers)
        array.append(number);
    return array;
}

QJsonObject resultsObject(const SessionResults& results)
{
    QJsonArray points;
    for (const SessionPoint& point : results.points) {
        QJsonObject object{{QStringLiteral("x"), point.x}, {QStringLiteral("y"), point.y}};
        if (!point.trialRates.empty()) {
            object.insert(QStringLiteral("trialMean"), point.trialMean);
            object.insert(QStringLiteral("sem"), point.sem);
            object.insert(QStringLiteral("trialRates"), numbersArray(point.trialRates));
        }
        points.append(object);
    }
    QJsonObject object{{QStringLiteral("parameters"), parametersObject(results.parameters)},
                       {QStringLiteral("complete"), results.complete},
                       {QStringLiteral("points"), points}};
    if (results.lab)
        object.insert(QStringLiteral("protocol"), labObject(*results.lab, true));
    return object;
}

QJsonObject spikesObject(const SpikeSettings& spikes)
{
    return {{QStringLiteral("showRaster"), spikes.showRaster},
            {QStringLiteral("trials"), spikes.trials},
            {QStringLiteral("seed"), qint64(spikes.seed)},
            {QStringLiteral("msPerUnit"), spikes.msPerUnit}};
}

}  // namespace

QByteArray sessionFileText(const Session& session)
{
    QJsonObject root{
        {QStringLiteral("format"), QLatin1String(SessionFormatName)},
        {QStringLiteral("version"), SessionFormatVersion},
        {QStringLiteral("program"), session.program},
        {QStringLiteral("parameters"), parametersObject(session.parameters)},
        {QStringLiteral("protocol"), labObject(session.lab, false)},
        {QStringLiteral("pins"), QJsonObject{{QStringLiteral("psth"), pinsArray(session.psthPins)},
                                             {QStringLiteral("experiment"),
                                              pinsArray(session.experimentPins)}}},
        {QStringLiteral("spikes"), spikesObject(session.spikes)},
    };
    if (session.results)
        root.insert(QStringLiteral("results"), resultsObject(*session.results));
    if (session.mysterySeed)
        root.insert(QStringLiteral("mystery"),
                    QJsonObject{{QStringLiteral("seed"), qint64(*session.mysterySeed)}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Result<void> saveSessionFile(const QString& path, const Session& session)
{
    // A value the reader refuses (one loaded from a parameter file beyond its control's range,
    // a NaN) would make a file that never opens again: nothing is written then.
    const QByteArray text = sessionFileText(session);
    if (const Result<Session> check = parseSessionFile(text, path); !check)
        return Failure{QStringLiteral("The session was not saved, as it could not be opened again. %1")
                           .arg(check.error())};
    return writeFileAtomically(path, text);
}

}  // namespace tessaly

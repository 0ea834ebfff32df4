/*
 * Builds the JSON manifest that records a finished batch run. A sweep run records its definition,
 * its shard and the table file with its SHA-256; any other run records its parameters and, if any,
 * its protocol. The seed is added only when the run drew random numbers. The table entry is read
 * from disk, so the table must be written before runManifest is called, and the merge later reads
 * "format", "sweep", "shard", "table" and "programVersion" back from this text.
 */
#include "RunManifest.h"

#include "AtomicFile.h"
#include "BatchOptions.h"
#include "ParameterJson.h"
#include "ParameterKeys.h"
#include "Protocol.h"
#include "Provenance.h"
#include "SweepGrid.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace tessaly {

namespace {

QString fitName(FitModel fit)
{
    // Any model other than DifferenceOfGaussians is written as "rog".
    return fit == FitModel::DifferenceOfGaussians ? QStringLiteral("dog") : QStringLiteral("rog");
}

QJsonObject protocolJson(const BatchOptions& options)
{
    // Called only when options.protocol holds a value; it is dereferenced without a check.
    const ProtocolOption& option = *options.protocol;
    QJsonObject protocol{{QStringLiteral("name"), QString::fromStdString(protocolName(option.protocol))}};
    // The range as typed, so a spatial frequency's stays in stripe widths, not in the halved
    // grating sizes the lab uses.
    if (option.range)
        protocol.insert(QStringLiteral("range"), QJsonArray{option.range->from, option.range->to, option.range->step});
    // Spot size and angle are recorded only for a position scan.
    if (option.protocol == Protocol::PositionScan) {
        protocol.insert(QStringLiteral("spotSize"), option.spotSize);
        protocol.insert(QStringLiteral("angleDegrees"), option.angleDegrees);
    }
    if (option.gratingSize)
        protocol.insert(QStringLiteral("gratingSize"), *option.gratingSize);
    // Trials appear only when above 0. Resamples appear only when a fit is combined with trials,
    // since only then are intervals bootstrapped.
    if (options.protocolTrials > 0)
        protocol.insert(QStringLiteral("trials"), options.protocolTrials);
    if (options.fit) {
        protocol.insert(QStringLiteral("fit"), fitName(*options.fit));
        if (options.protocolTrials > 0)
            protocol.insert(QStringLiteral("resamples"), options.resamples);
    }
    return protocol;
}

// Random numbers are drawn for spike trains, and for a protocol's trials (and their bootstrap).
bool drawsRandomNumbers(const BatchOptions& options)
{
    // A sweep run, which writes a table, never records a seed here, whatever else it asked for.
    return options.tableFile.isEmpty() && (options.spikeTrains || options.protocolTrials > 0);
}

// The table of a sweep written to a file: its name from the manifest's folder and its hash, so
// that a merge finds it from any node and knows it is the one this run wrote.
Result<QJsonObject> tableJson(const BatchOptions& options)
{
    // The table must already be on disk; a read failure carries the read's own message.
    const FileText table = readExistingFile(options.tableFile);
    if (!table)
        return Failure{table.error().message};
    // With the manifest on standard output, the path is relative to the current folder. Otherwise
    // it is relative to the manifest's folder: manifest /r/m.json and table /r/t/x.csv give
    // "t/x.csv".
    const QString manifestFolder = options.manifestFile == StandardOutputName
                                       ? QDir::currentPath()
                                       : QFileInfo(options.manifestFile).absolutePath();
    return QJsonObject{
        {QStringLiteral("file"), QDir(manifestFolder).relativeFilePath(QFileInfo(options.tableFile).absoluteFilePath())},
        {QStringLiteral("sha256"), sha256Text(*table)}};
}

}  // namespace

QString sha256Text(const QByteArray& bytes)
{
    // Gives 64 hex characters, the form readPart compares against.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject sweepDefinition(const BatchOptions& options, const Parameters& base)
{
    QJsonArray axes;
    // First and last come from valueText, so they are the exact decimal text the grid steps. The
    // count goes in as a double, exact for any count up to LargestSize.
    for (const SweepAxis& axis : options.sweeps)
        axes.append(QJsonObject{{QStringLiteral("key"), QString(axis.key->key)},
                                {QStringLiteral("first"), axis.valueText(0)},
                                {QStringLiteral("last"), axis.valueText(axis.count - 1)},
                                {QStringLiteral("count"), static_cast<double>(axis.count)}});
    QJsonObject definition{{QStringLiteral("parameters"), parametersJson(base)},
                           {QStringLiteral("axes"), axes},
                           {QStringLiteral("sets"), static_cast<double>(SweepGrid(options.sweeps).size())},
                           {QStringLiteral("experimentMetrics"), options.experimentMetrics}};
    // The lab window as given; "sustained" for each neuron's own sustained phase. Also under
    // its former name, for one release, so that readers of older manifests keep working.
    if (options.experimentMetrics) {
        // Both keys get the same value: the window as a two-number array, or the text "sustained".
        const QJsonValue window = options.labWindow
                                      ? QJsonValue(QJsonArray{options.labWindow->from, options.labWindow->to})
                                      : QJsonValue(QStringLiteral("sustained"));
        definition.insert(QStringLiteral("labWindow"), window);
        definition.insert(QStringLiteral("metricsWindow"), window);
    }
    if (options.fit)
        definition.insert(QStringLiteral("fit"), fitName(*options.fit));
    return definition;
}

Result<QByteArray> runManifest(const BatchOptions& options, const Parameters& parameters,
                               const RunRecord& record)
{
    // Started is written as ISO text with milliseconds.
    QJsonObject manifest{{QStringLiteral("format"), ManifestFormat},
                         {QStringLiteral("version"), 1},
                         {QStringLiteral("program"), QStringLiteral("tessaly-batch")},
                         {QStringLiteral("programVersion"), programVersion()},
                         {QStringLiteral("commandLine"), QJsonArray::fromStringList(record.commandLine)},
                         {QStringLiteral("started"), record.started.toString(Qt::ISODateWithMs)},
                         {QStringLiteral("wallSeconds"), record.wallSeconds}};
    // A sweep run has no top-level parameters: its base parameters sit inside the sweep
    // definition.
    if (!options.tableFile.isEmpty()) {
        manifest.insert(QStringLiteral("sweep"), sweepDefinition(options, parameters));
        manifest.insert(QStringLiteral("shard"), QJsonObject{{QStringLiteral("index"), options.shard.index},
                                                             {QStringLiteral("count"), options.shard.count}});
        // A table on standard output has no file to name, so no table entry is written; the merge
        // refuses such a manifest.
        if (options.tableFile != StandardOutputName) {
            const Result<QJsonObject> table = tableJson(options);
            // If the written table cannot be read back, the whole manifest fails.
            if (!table)
                return Failure{table.error()};
            manifest.insert(QStringLiteral("table"), *table);
        }
    } else {
        manifest.insert(QStringLiteral("parameters"), parametersJson(parameters));
        if (options.protocol)
            manifest.insert(QStringLiteral("protocol"), protocolJson(options));
    }
    // As decimal text: a JSON number would round seeds above 2^53.
    if (drawsRandomNumbers(options))
        manifest.insert(QStringLiteral("seed"), QString::number(options.seed));
    // Indented JSON, the text written out as the manifest.
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

}  // namespace tessaly

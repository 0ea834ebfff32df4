#pragma once

#include "Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace tessaly {

struct BatchOptions;
struct Parameters;

// What the manifest's "format" says, so that a reader knows the file for one.
inline constexpr QLatin1String ManifestFormat{"tessaly-batch-run"};

// When and how the run was started, beside its options.
struct RunRecord {
    QStringList commandLine;  // the program's name, then every argument as given
    QDateTime started;        // in UTC
    double wallSeconds = 0.0;
};

// Everything that decides a sweep's rows: the base parameters (file and --set, before each
// set's limits), the axes (key, first and last value as decimal text, number of values), the
// number of sets, and the metrics and fit asked for. Two runs with the same definition give
// the same row for the same index.
QJsonObject sweepDefinition(const BatchOptions& options, const Parameters& base);

// The JSON record of a run that has succeeded: the program and its version, the command line,
// the parameters the run computed with (or the sweep's definition, its shard and its table,
// named relative to the manifest's folder with the table's SHA-256), the protocol, the seed
// where random numbers were drawn, the start and the wall time.
Result<QByteArray> runManifest(const BatchOptions& options, const Parameters& parameters,
                               const RunRecord& record);

// The SHA-256 of the bytes as lower-case hex, as the manifest names a table's.
QString sha256Text(const QByteArray& bytes);

}  // namespace tessaly

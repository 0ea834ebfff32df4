/*
 * Merges the tables of a sharded sweep into one table. Each manifest is read together with the
 * table it names, and the table is checked against the recorded SHA-256. The definition most parts
 * share counts as the sweep, and every other part is reported as foreign. Rows are keyed by their
 * leading index in an ordered map, so the result comes out in index order whatever order the
 * manifests were given in. Unreadable parts, foreign parts, malformed tables, repeated rows and
 * missing indices are all gathered into one problem list, and any problem fails the whole merge.
 */
#include "SweepMerge.h"

#include "AtomicFile.h"
#include "RunManifest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>
#include <vector>

namespace tessaly {

namespace {

// A manifest larger than this is no run record of this program.
constexpr qint64 LargestManifest = 16 * 1024 * 1024;
// Lists of indices are cut after this many, with the total.
constexpr int ListedIndices = 10;

struct Part {
    QString manifest;
    // The program version is part of the identity, so parts from different versions count as
    // different sweeps.
    QJsonObject identity;  // the sweep's definition and the program's version
    // Defaults of -1 and 0 below mark missing fields, which the range check then refuses.
    std::int64_t sets = 0;
    int shard = 0, shards = 1;
    QByteArray table;
};

QString quoted(const QString& path)
{
    // Paths are shown quoted, with the platform's separators.
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

// Reads one manifest and the table it names; the reason when either is not what a shard's run
// writes.
Result<Part> readPart(const QString& path)
{
    // The size limit applies only to the manifest; the table is read without one.
    const FileText text = readExistingFile(path, LargestManifest);
    if (!text)
        return Failure{text.error().message};
    QJsonParseError parseError;
    const QJsonObject manifest = QJsonDocument::fromJson(*text, &parseError).object();
    // Text that is not JSON, or not an object, fails here because its format field cannot match.
    if (parseError.error != QJsonParseError::NoError || manifest.value(u"format").toString() != ManifestFormat)
        return Failure{readErrorMessage(path, QStringLiteral("it is no manifest of tessaly-batch"))};
    const QJsonObject sweep = manifest.value(u"sweep").toObject();
    const QJsonObject shard = manifest.value(u"shard").toObject();
    const QJsonObject table = manifest.value(u"table").toObject();
    // Three separate messages tell a non-sweep run apart from a sweep whose table went to standard
    // output.
    if (sweep.isEmpty() || shard.isEmpty())
        return Failure{readErrorMessage(path, QStringLiteral("it is the manifest of a run without --table"))};
    if (table.isEmpty())
        return Failure{readErrorMessage(path, QStringLiteral("its run wrote the table to standard output"))};

    Part part;
    part.manifest = path;
    part.identity = QJsonObject{{QStringLiteral("sweep"), sweep},
                                {QStringLiteral("programVersion"), manifest.value(u"programVersion")}};
    part.sets = sweep.value(u"sets").toInteger(-1);
    part.shard = shard.value(u"index").toInt(-1);
    part.shards = shard.value(u"count").toInt(0);
    // The shard index must lie in 0 to count - 1: index 3 with count 3 is refused.
    if (part.sets < 0 || part.shards < 1 || part.shard < 0 || part.shard >= part.shards)
        return Failure{readErrorMessage(path, QStringLiteral("its sweep or shard is incomplete"))};

    // The table name is resolved against the manifest's own folder, the folder tableJson made it
    // relative to.
    const QString tablePath = QFileInfo(path).dir().filePath(table.value(u"file").toString());
    const FileText bytes = readExistingFile(tablePath);
    if (!bytes)
        return Failure{bytes.error().message};
    // A table rewritten by another run fails here even if its name and header match.
    if (sha256Text(*bytes) != table.value(u"sha256").toString())
        return Failure{readErrorMessage(tablePath, QStringLiteral("it is not the table that %1 records; "
                                                                  "it was written by another run")
                                                       .arg(quoted(path)))};
    part.table = *bytes;
    return part;
}

// The keys of the definitions' objects whose values differ, as "sweep.parameters.TimeScale".
QStringList differences(const QJsonObject& a, const QJsonObject& b, const QString& prefix = {})
{
    // The union of both objects' keys, so a key present on one side only is reported too.
    QStringList keys = a.keys();
    for (const QString& key : b.keys())
        if (!keys.contains(key))
            keys.append(key);
    QStringList differing;
    for (const QString& key : keys) {
        const QJsonValue x = a.value(key), y = b.value(key);
        if (x == y)
            continue;
        // Nested objects are compared key by key, so one changed parameter shows as
        // "sweep.parameters.X". Arrays and other values are reported whole.
        if (x.isObject() && y.isObject())
            differing += differences(x.toObject(), y.toObject(), prefix + key + u'.');
        else
            differing.append(prefix + key);
    }
    return differing;
}

// The definition most parts share (the first part's on a tie): the sweep being merged.
const QJsonObject& sweepOfMost(const std::vector<Part>& parts)
{
    // Each part is counted against all the others; the strict greater-than keeps the earliest part
    // on a tie.
    const Part* best = &parts.front();
    qsizetype bestCount = 0;
    for (const Part& candidate : parts) {
        qsizetype count = 0;
        for (const Part& other : parts)
            count += other.identity == candidate.identity ? 1 : 0;
        if (count > bestCount) {
            best = &candidate;
            bestCount = count;
        }
    }
    return best->identity;
}

QString indexList(const std::vector<std::int64_t>& indices)
{
    QStringList listed;
    // At most ListedIndices indices are written, then the total.
    for (size_t i = 0; i < indices.size() && i < ListedIndices; ++i)
        listed.append(QString::number(indices[i]));
    QString text = listed.join(QStringLiteral(", "));
    if (indices.size() > ListedIndices)
        text += QStringLiteral(", ... (%1 in all)").arg(indices.size());
    return text;
}

struct Row {
    // The part that gave the kept row, used to name which manifest a repeated index clashed with.
    const Part* part;
    QByteArray text;
};

}  // namespace

Result<QByteArray> mergeSweepParts(const QStringList& manifests)
{
    QStringList problems;
    std::vector<Part> parts;
    for (const QString& path : manifests) {
        Result<Part> part = readPart(path);
        if (part)
            parts.push_back(std::move(*part));
        else
            problems.append(part.error());
    }
    if (parts.empty())
        return Failure{QStringLiteral("no part could be read:\n") + problems.join(u'\n')};

    // At least one part matches this identity, namely the part it was taken from, so members is
    // never empty.
    const QJsonObject sweep = sweepOfMost(parts);
    std::vector<const Part*> members;
    for (const Part& part : parts) {
        if (part.identity == sweep)
            members.push_back(&part);
        else
            problems.append(QStringLiteral("foreign: %1 is a part of another sweep (it differs in %2)")
                                .arg(quoted(part.manifest),
                                     differences(part.identity, sweep).join(QStringLiteral(", "))));
    }

    // Every row under its index; the header is the same in every part of one definition.
    const Part& first = *members.front();
    const std::int64_t sets = first.sets;
    // Everything up to and including the first line feed.
    const QByteArray header = first.table.left(first.table.indexOf('\n') + 1);
    std::map<std::int64_t, Row> rows;
    std::map<std::pair<const Part*, const Part*>, std::vector<std::int64_t>> repeated;
    for (const Part* part : members) {
        // A table ending in a line feed splits into a final empty element. The loop below
        // therefore skips both that element and the header at 0.
        const QList<QByteArray> lines = part->table.split('\n');
        // A table with another header, or without a final line feed, is skipped whole.
        if (!part->table.startsWith(header) || !part->table.endsWith('\n')) {
            problems.append(readErrorMessage(part->manifest, QStringLiteral("its table is not a sweep table")));
            continue;
        }
        for (qsizetype l = 1; l + 1 < lines.size(); ++l) {
            bool isNumber = false;
            // The index is the text before the first comma. For example, shard 1 of 4 may hold
            // only indices 1, 5, 9 and so on.
            const std::int64_t index = lines[l].left(lines[l].indexOf(',')).toLongLong(&isNumber);
            if (!isNumber || index < 0 || index >= sets || index % part->shards != part->shard) {
                problems.append(readErrorMessage(part->manifest,
                                                 QStringLiteral("its table holds a row that is not of shard %1/%2")
                                                     .arg(part->shard)
                                                     .arg(part->shards)));
                // The rest of this table is not read, but the rows taken before stay in the map.
                break;
            }
            // try_emplace keeps the first part's row. Repeats are grouped by the pair of kept and
            // repeating part, giving one message per pair.
            const auto [entry, added] = rows.try_emplace(index, Row{part, lines[l] + '\n'});
            if (!added)
                repeated[{entry->second.part, part}].push_back(index);
        }
    }
    for (const auto& [pair, indices] : repeated)
        problems.append(pair.first->manifest == pair.second->manifest
                        ? QStringLiteral("extra: %1 is given more than once").arg(quoted(pair.first->manifest))
                        : QStringLiteral("extra: %1 repeats %2 of %3: index %4")
                            .arg(quoted(pair.second->manifest))
                            .arg(indices.size() == 1 ? QStringLiteral("a set") : QStringLiteral("%1 sets").arg(indices.size()))
                            .arg(quoted(pair.first->manifest), indexList(indices)));

    // What no part holds, by the shard it belongs to when the parts share one shard count.
    std::map<int, std::vector<std::int64_t>> missingByShard;
    // Missing indices are grouped by shard only when all parts share one shard count; otherwise
    // they are listed in one group.
    bool oneShardCount = true;
    for (const Part* part : members)
        oneShardCount = oneShardCount && part->shards == first.shards;
    const int shards = oneShardCount ? first.shards : 1;
    // Every index up to sets is checked, so this loop is as long as the whole grid.
    for (std::int64_t index = 0; index < sets; ++index)
        if (!rows.count(index))
            missingByShard[static_cast<int>(index % shards)].push_back(index);
    for (const auto& [shard, indices] : missingByShard)
        problems.append(oneShardCount
                            ? QStringLiteral("missing: shard %1/%2, index %3").arg(shard).arg(shards).arg(indexList(indices))
                            : QStringLiteral("missing: index %1").arg(indexList(indices)));

    // Any problem, even from a single unreadable manifest, fails the merge and no table is
    // returned.
    if (!problems.isEmpty())
        return Failure{QStringLiteral("the parts do not make one whole sweep:\n") + problems.join(u'\n')};
    QByteArray table = header;
    // The map is ordered by index, so rows come out in ascending index order.
    for (const auto& [index, row] : rows)
        table += row.text;
    return table;
}

}  // namespace tessaly

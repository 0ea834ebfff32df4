// The run's manifest and the merge of a sharded sweep, with the built program run as a user
// runs it: the merged table against a real unsharded run, byte for byte.

#include "ParameterKeys.h"
#include "ProgramRun.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace tessaly {
namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// An unreadable or absent file gives an empty array rather than an error, so callers that need
// content must check for emptiness themselves, as the merge test does with the unsharded table.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that is missing or not a JSON object yields an empty object, so a later value() is
// undefined and the expectation fails instead of the test crashing.
QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// The program in a folder of its own, which is its working directory.
class BatchFolder {
public:
    // Every run of one BatchFolder shares the same working directory, so relative table and
    // manifest names in the arguments land in the temporary folder, and a later run or a check can
    // find them there by the same name.
    test::ProgramRun run(const QStringList& arguments) const
    {
        return test::runProgram(q(TESSALY_BATCH_EXECUTABLE), arguments, home(), folder.path());
    }
    QString path(const QString& name) const { return folder.filePath(name); }

private:
    // mkpath also succeeds when the folder already exists, so calling this before every run is
    // harmless.
    QString home() const
    {
        QDir(folder.path()).mkpath(q("home"));
        return folder.filePath(q("home"));
    }
    // QTemporaryDir deletes the folder and all it holds when the BatchFolder is destroyed.
    QTemporaryDir folder;
};

// A small sweep with its metrics, on a --set base, so that a stale part differs in a base value.
QStringList sweepArguments(const char* timeScale)
{
    // Two values of Parameter2 and three radii (20, 40, 60) make six sets, indexed 0 to 5 with the
    // first axis varying slowest; with three shards, shard 1 holds indices 1 and 4, which is what
    // the missing-part messages name.
    return {q("--set"), q("TimeScale=") + q(timeScale), q("--sweep"), q("Parameter2=12:13:1"),
            q("--sweep"), q("RadiusOfStimulus=20:60:20"), q("--experiment-metrics")};
}

// The unsharded table, three shards, the first of two shards of the same sweep, a shard of
// another sweep, and a shard whose table was overwritten after its manifest was written.
class ShardedSweep : public ::testing::Test {
protected:
    // This runs once for the whole suite, so every merge case and the manifest test share these
    // seven program runs and their files. An ASSERT inside the lambda returns only from the
    // lambda, so the remaining runs still happen after one fails.
    static void SetUpTestSuite()
    {
        // A static pointer, because the suite setup is static; the folder and all parts live until
        // TearDownTestSuite deletes it.
        folder = new BatchFolder;
        auto runOK = [](const QStringList& arguments) {
            const test::ProgramRun result = folder->run(arguments);
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        };
        runOK(sweepArguments("0.5") << q("--table") << q("whole.csv"));
        for (int k = 0; k < 3; ++k)
            runOK(sweepArguments("0.5") << q("--shard") << QStringLiteral("%1/3").arg(k) << q("--table")
                                        << QStringLiteral("p%1.csv").arg(k) << q("--manifest")
                                        << QStringLiteral("p%1.json").arg(k));
        // Shard 0 of 2 holds indices 0, 2 and 4, each of which also lies in one of the three-way
        // shards: 0 in p0, 2 in p2 and 4 in p1, which gives the three repeat messages expected
        // below.
        runOK(sweepArguments("0.5") << q("--shard") << q("0/2") << q("--table") << q("half0.csv")
                                    << q("--manifest") << q("half0.json"));
        // The same shard as p1 but with TimeScale 0.4, so its manifest differs from the others
        // only in a base parameter.
        runOK(sweepArguments("0.4") << q("--shard") << q("1/3") << q("--table") << q("stale1.csv")
                                    << q("--manifest") << q("stale1.json"));
        // The manifest and table in a folder of their own, named from the manifest's folder.
        QDir(folder->path(q("."))).mkpath(q("node"));
        runOK(sweepArguments("0.5") << q("--shard") << q("1/3") << q("--table") << q("node/changed1.csv")
                                    << q("--manifest") << q("node/changed1.json"));
        // QFile::copy does not overwrite an existing file, so the table is removed first; the
        // copied content no longer matches the hash its manifest recorded.
        QFile::remove(folder->path(q("node/changed1.csv")));
        QFile::copy(folder->path(q("stale1.csv")), folder->path(q("node/changed1.csv")));
    }
    static void TearDownTestSuite() { delete folder; }

    static inline BatchFolder* folder = nullptr;
};

struct MergeCase {
    const char* name;
    QStringList parts;
    int exitCode;
    QStringList problems;  // lines of the message, each found in it
    // The value "-" sends the merged table to standard output instead of a file.
    const char* output = "merged.csv";
};

// Makes gtest print only the case name instead of the struct's bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class SweepMerge : public ShardedSweep, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(SweepMerge, WritesTheUnshardedTableOrNamesWhatIsWrong)
{
    const MergeCase& c = GetParam();
    // All cases share one folder, so an output left by an earlier case is removed; otherwise a
    // failing merge could seem to have written a file.
    QFile::remove(folder->path(q(c.output)));
    const test::ProgramRun result = folder->run(QStringList{q("--merge"), q(c.output)} + c.parts);
    ASSERT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    for (const QString& problem : c.problems)
        EXPECT_TRUE(result.err.contains(problem.toUtf8())) << result.err.toStdString();
    const QByteArray whole = readAll(folder->path(q("whole.csv")));
    // Guards the comparisons below, since readAll gives an empty array on failure and two empty
    // arrays would compare equal.
    ASSERT_FALSE(whole.isEmpty());
    // A failing merge must write nothing, not even a partial table.
    if (c.exitCode != 0)
        EXPECT_FALSE(QFile::exists(folder->path(q(c.output))));
    else if (q(c.output) == q("-"))
        EXPECT_EQ(result.out, whole);
    else
        EXPECT_EQ(readAll(folder->path(q(c.output))), whole);
}

// The third field is the exit code: 1 for parts that are missing, extra or foreign, 2 when no
// parts are given at all.
INSTANTIATE_TEST_SUITE_P(
    Parts, SweepMerge,
    testing::Values(
        MergeCase{"Complete", {q("p0.json"), q("p1.json"), q("p2.json")}, 0, {}},
        MergeCase{"CompleteInAnyOrderToStandardOutput", {q("p2.json"), q("p0.json"), q("p1.json")}, 0, {}, "-"},
        MergeCase{"MissingPart", {q("p0.json"), q("p2.json")}, 1, {q("missing: shard 1/3, index 1, 4\n")}},
        MergeCase{"DuplicatedPart",
                  {q("p0.json"), q("p1.json"), q("p1.json"), q("p2.json")},
                  1,
                  {q("extra: \"p1.json\" is given more than once")}},
        MergeCase{"PartOfAnotherSharding",
                  {q("p0.json"), q("p1.json"), q("p2.json"), q("half0.json")},
                  1,
                  {q("extra: \"half0.json\" repeats a set of \"p0.json\": index 0\n"),
                   q("extra: \"half0.json\" repeats a set of \"p1.json\": index 4\n"),
                   q("extra: \"half0.json\" repeats a set of \"p2.json\": index 2\n")}},
        MergeCase{"StalePartOfAnotherSweep",
                  {q("p0.json"), q("stale1.json"), q("p2.json")},
                  1,
                  {q("foreign: \"stale1.json\" is a part of another sweep (it differs in "
                     "sweep.parameters.TimeScale)"),
                   q("missing: shard 1/3, index 1, 4\n")}},
        MergeCase{"TableOverwrittenAfterItsRun",
                  {q("p0.json"), q("node/changed1.json"), q("p2.json")},
                  1,
                  {q("changed1.csv\": it is not the table that \"node/changed1.json\" records"),
                   q("missing: shard 1/3")}},
        MergeCase{"NoReadablePart", {q("absent.json"), q("whole.csv")}, 1,
                  {q("no part could be read:\n"), q("absent.json"), q("\"whole.csv\": it is no manifest")}},
        MergeCase{"NoParts", {}, 2, {q("--merge needs the manifests of the parts after OUT")}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(ShardedSweep, ManifestDefinesTheSweepAndNamesItsShardAndTable)
{
    const QJsonObject manifest = readJson(folder->path(q("node/changed1.json")));
    // The manifest under node/ comes from shard 1 of 3.
    EXPECT_EQ(manifest.value(u"shard").toObject(), (QJsonObject{{q("index"), 1}, {q("count"), 3}}));
    const QJsonObject sweep = manifest.value(u"sweep").toObject();
    // Six sets, the two Parameter2 values times the three radii.
    EXPECT_EQ(sweep.value(u"sets").toInteger(), 6);
    EXPECT_EQ(sweep.value(u"axes").toArray().at(1).toObject(),
              (QJsonObject{{q("key"), q("RadiusOfStimulus")}, {q("first"), q("20")}, {q("last"), q("60")},
                           {q("count"), 3}}));
    // The --set base value is part of the sweep's definition, which lets a merge recognise a part
    // of another sweep.
    EXPECT_EQ(sweep.value(u"parameters").toObject().value(u"TimeScale").toDouble(), 0.5);
    EXPECT_EQ(sweep.value(u"labWindow").toString(), q("sustained"));  // no --lab-window given
    EXPECT_FALSE(manifest.contains(u"seed"));  // a sweep draws no random numbers
    // The table as written by the run, named from the manifest's own folder.
    const QJsonObject table = readJson(folder->path(q("p1.json"))).value(u"table").toObject();
    EXPECT_EQ(table.value(u"file").toString(), q("p1.csv"));
    // The hash is compared as lowercase hex of the table's exact bytes.
    EXPECT_EQ(table.value(u"sha256").toString().toLatin1(),
              QCryptographicHash::hash(readAll(folder->path(q("p1.csv"))), QCryptographicHash::Sha256).toHex());
    // Two shards of the same sweep, written under different names and folders, record an identical
    // sweep object.
    EXPECT_EQ(manifest.value(u"sweep"), readJson(folder->path(q("p1.json"))).value(u"sweep"));
}

// The lab window stands under its former name too, with the same value, for one release.
TEST(RunManifest, SweepKeepsTheLabWindowUnderItsFormerNameToo)
{
    struct Case {
        QStringList window;
        QJsonValue expected;
    };
    // One case with no window option, which gives the sustained default, and one with an explicit
    // from:to range, recorded as two numbers.
    const Case cases[] = {
        {{}, QJsonValue(q("sustained"))},
        {{q("--lab-window"), q("1.5:40")}, QJsonValue(QJsonArray{1.5, 40.0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.join(u' ').toStdString());
        // A fresh folder for each case, so the second run cannot read the first run's manifest.
        const BatchFolder folder;
        const test::ProgramRun result = folder.run(sweepArguments("0.5") + c.window
                                                   + QStringList{q("--table"), q("t.csv"), q("--manifest"), q("m.json")});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject sweep = readJson(folder.path(q("m.json"))).value(u"sweep").toObject();
        EXPECT_EQ(sweep.value(u"labWindow"), c.expected);
        EXPECT_EQ(sweep.value(u"metricsWindow"), c.expected);
    }
}

TEST(RunManifest, RecordsTheProgramTheCommandLineTheParametersAndTheSeed)
{
    const BatchFolder folder;
    // The seed is the largest 64-bit unsigned value, which a JSON double cannot hold exactly;
    // SpontaneousActivity -3 lies outside the range that the run limits it to.
    const QStringList arguments{q("--set"), q("TimeScale=0.5"), q("--set"), q("SpontaneousActivity=-3"),
                                q("--protocol"), q("annulus"), q("--fit"), q("dog"), q("--trials"), q("3"),
                                q("--seed"), q("18446744073709551615"), q("--manifest"), q("run.json")};
    const test::ProgramRun result = folder.run(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject manifest = readJson(folder.path(q("run.json")));

    EXPECT_EQ(manifest.value(u"format").toString(), q("tessaly-batch-run"));
    EXPECT_EQ(manifest.value(u"programVersion").toString(), q(TESSALY_PROJECT_VERSION));
    EXPECT_EQ(manifest.value(u"commandLine").toArray(),
              QJsonArray::fromStringList(QStringList{q(TESSALY_BATCH_EXECUTABLE)} + arguments));
    // Every settings key, with the values the run computed with: limited, as the run limits them.
    const QJsonObject parameters = manifest.value(u"parameters").toObject();
    // There is one entry per parameter key, none missing and none extra.
    EXPECT_EQ(parameters.size(), static_cast<qsizetype>(parameterKeys().size()));
    for (const ParameterKey& key : parameterKeys())
        EXPECT_TRUE(parameters.value(key.key).isDouble()) << key.key.data();
    EXPECT_EQ(parameters.value(u"TimeScale").toDouble(), 0.5);
    // The recorded value is the limited one the run computed with, not the -3 that was typed.
    EXPECT_EQ(parameters.value(u"SpontaneousActivity").toDouble(), 0.0);
    EXPECT_EQ(parameters.value(u"StimulusType").toDouble(), 1.0);
    EXPECT_EQ(manifest.value(u"protocol").toObject(),
              (QJsonObject{{q("name"), q("annulus")}, {q("fit"), q("dog")}, {q("trials"), 3},
                           {q("resamples"), 1000}}));
    // Stored as text, so all twenty digits survive.
    EXPECT_EQ(manifest.value(u"seed").toString(), q("18446744073709551615"));  // every digit kept
    const QDateTime started = QDateTime::fromString(manifest.value(u"started").toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(started.isValid());
    EXPECT_EQ(started.timeSpec(), Qt::UTC);
    EXPECT_GT(manifest.value(u"wallSeconds").toDouble(), 0.0);
}

TEST(RunManifest, OnlyARunThatSucceededIsRecorded)
{
    const BatchFolder folder;
    const test::ProgramRun failed =
        folder.run({q("--psth"), q("missing-folder/psth.txt"), q("--manifest"), q("run.json")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(QFile::exists(folder.path(q("run.json"))));

    // Nothing random drawn: no seed.
    const test::ProgramRun plain = folder.run({q("--psth"), q("psth.txt"), q("--manifest"), q("run.json")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // A plain PSTH run records no seed key at all.
    EXPECT_FALSE(readJson(folder.path(q("run.json"))).contains(u"seed"));
}

}  // namespace
}  // namespace tessaly

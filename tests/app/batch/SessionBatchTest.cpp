// A session file given to tessaly-batch in place of a parameter file: its numbers are those of
// the same parameters, protocol and spike settings given as a parameter file and options.

#include "ParameterFile.h"
#include "ProgramRun.h"
#include "SessionFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tessaly {
namespace {

// Decodes a literal as UTF-8.
QString q(const char* text) { return QString::fromUtf8(text); }

QStringList args(std::initializer_list<const char*> list)
{
    QStringList arguments;
    for (const char* argument : list)
        arguments.append(q(argument));
    return arguments;
}

// A neuron whose averaging range, 5 to 60, is held in the session but has to be given to the
// parameter-file run with --set.
Parameters labNeuron()
{
    Parameters parameters;
    parameters.DistanceToSoma = 22.0;
    parameters.Parameter1 = 9.5;
    parameters.RadiusOfStimulus = 14.0;
    parameters.TimeScale = 0.25;
    parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 5;
    parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = 60;
    return parameters;
}

struct SessionLine {
    const char* name;
    std::function<void(Session&)> change;  // the session beside its parameters
    QStringList sessionArguments;          // after the session file
    QStringList fileArguments;             // after the parameter file: the same run
};

// Lets GoogleTest show a failing case by its name instead of its bytes.
void PrintTo(const SessionLine& line, std::ostream* out) { *out << line.name; }

// Each test gets its own temporary folder, removed when it ends.
class SessionBatch : public ::testing::TestWithParam<SessionLine> {
protected:
    QTemporaryDir work;

    QString path(const char* name) const { return work.filePath(q(name)); }

    test::ProgramRun run(QStringList arguments, const char* output) const
    {
        // Every "OUT" argument becomes the path of the given file in the test's folder, so both
        // runs write beside each other.
        arguments.replaceInStrings(q("OUT"), path(output));
        return test::runProgram(q(TESSALY_BATCH_EXECUTABLE), arguments, work.path(), work.path());
    }

    static QByteArray contents(const QString& file)
    {
        QFile read(file);
        // A file that cannot be opened reads as empty, which the checks below treat as a failure.
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }
};

TEST_P(SessionBatch, GivesTheNumbersOfTheSameSettingsGivenAsAFileAndOptions)
{
    const SessionLine& line = GetParam();
    Session session;
    session.parameters = labNeuron();
    line.change(session);
    // Both files are saved from the same parameters, so only the way the settings are given
    // differs.
    ASSERT_TRUE(saveSessionFile(path("lab.tessaly"), session));
    ASSERT_TRUE(saveParameterFile(path("neuron.txt"), parameterFileValuesFrom(session.parameters)));

    const test::ProgramRun fromSession = run(QStringList{path("lab.tessaly")} + line.sessionArguments,
                                             "session-out");
    // A parameter file holds no averaging range: the options give it.
    const QStringList range = args({"--set", "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5",
                                    "--set", "end_PSTH_circular_stimulus_of_variable_radius_experiment=60"});
    const test::ProgramRun fromFile = run(QStringList{path("neuron.txt")} + range + line.fileArguments,
                                          "file-out");
    ASSERT_EQ(fromSession.exitCode, 0) << fromSession.err.toStdString();
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    // Standard output and standard error must match exactly.
    EXPECT_EQ(fromSession.out, fromFile.out);
    EXPECT_EQ(fromSession.err, fromFile.err);
    // Where the runs wrote a file the two files are compared; otherwise the numbers must be on
    // standard output.
    if (line.sessionArguments.contains(q("OUT"))) {
        const QByteArray written = contents(path("session-out"));
        EXPECT_FALSE(written.isEmpty());
        EXPECT_EQ(written, contents(path("file-out")));
    } else {
        EXPECT_FALSE(fromSession.out.isEmpty());
    }
}

// The trial count sits in the lab settings while the seed and ms per unit come from the spike
// controls; the file run gives them as --trials 3, --seed 77 and --ms-per-unit 4.
void annulusWithTrials(Session& session)
{
    session.lab.settings.protocol = Protocol::Annulus;
    session.lab.settings.trials = 3;
    session.spikes.seed = 77;
    session.spikes.msPerUnit = 4.0;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SessionBatch,
    testing::Values(
        SessionLine{"Psth", [](Session&) {}, args({"--psth", "OUT", "--summary"}),
                    args({"--psth", "OUT", "--summary"})},
        SessionLine{"AreaSummationExperiment", [](Session&) {}, args({"--experiment", "OUT"}),
                    args({"--experiment", "OUT"})},
        SessionLine{"SpikeSettings", [](Session& s) { s.spikes = {false, 4, 9, 2.5}; },
                    args({"--spikes", "OUT"}),
                    args({"--spikes", "OUT", "--trials", "4", "--seed", "9", "--ms-per-unit", "2.5"})},
        SessionLine{"Annulus", [](Session& s) { s.lab.settings.protocol = Protocol::Annulus; },
                    args({"--experiment", "OUT"}), args({"--experiment", "OUT", "--protocol", "annulus"})},
        SessionLine{"AnnulusTrialsFromTheSpikeControls", annulusWithTrials, args({"--experiment", "OUT"}),
                    args({"--experiment", "OUT", "--protocol", "annulus", "--trials", "3", "--seed",
                          "77", "--ms-per-unit", "4"})},
        SessionLine{"PositionScan",
                    [](Session& s) {
                        // Spot size and angle match --protocol-spot 5 and --protocol-angle 30 in
                        // the file run.
                        s.lab.settings.protocol = Protocol::PositionScan;
                        s.lab.settings.spotSize = 5;
                        s.lab.settings.angleDegrees = 30;
                    },
                    args({"--experiment", "OUT"}),
                    args({"--experiment", "OUT", "--protocol", "position", "--protocol-spot", "5",
                          "--protocol-angle", "30"})},
        SessionLine{"OrientationStep",
                    [](Session& s) {
                        s.lab.settings.protocol = Protocol::Orientation;
                        // A step of 15 degrees matches the command line's range 0:180:15.
                        s.lab.settings.stepDegrees = 15;
                    },
                    args({"--experiment", "OUT"}),
                    args({"--experiment", "OUT", "--protocol", "orientation", "--protocol-range",
                          "0:180:15"})},
        SessionLine{"SpatialFrequencyRange",
                    [](Session& s) {
                        s.lab.settings.protocol = Protocol::SpatialFrequency;
                        // The session's range 1.5:10.5:1 is given as 3:21:2 on the command line,
                        // twice each value.
                        s.lab.settings.range = SweepRange{1.5, 10.5, 1.0};
                    },
                    args({"--experiment", "OUT"}),
                    args({"--experiment", "OUT", "--protocol", "spatial-frequency", "--protocol-range",
                          "3:21:2"})},
        SessionLine{"FitOfTheSessionsProtocol",
                    [](Session& s) { s.lab.settings.protocol = Protocol::Annulus; },
                    args({"--fit", "dog"}), args({"--protocol", "annulus", "--fit", "dog"})},
        SessionLine{"CommandLineProtocolWins", annulusWithTrials,
                    args({"--experiment", "OUT", "--protocol", "position", "--trials", "2"}),
                    args({"--experiment", "OUT", "--protocol", "position", "--trials", "2", "--seed",
                          "77", "--ms-per-unit", "4"})},
        SessionLine{"PsthAloneIgnoresTheProtocol", annulusWithTrials, args({"--psth", "OUT"}),
                    args({"--psth", "OUT"})},
        SessionLine{"SetAfterTheSession", [](Session&) {},
                    args({"--set", "Parameter2=7", "--psth", "OUT"}),
                    args({"--set", "Parameter2=7", "--psth", "OUT"})}),
    [](const testing::TestParamInfo<SessionLine>& info) { return std::string(info.param.name); });

// A session whose DistanceToSoma is text must stop the run with an error naming both the file and
// the field, and leave no output file behind.
TEST_F(SessionBatch, ARefusedSessionFailsNamingTheFileAndWritesNothing)
{
    QFile file(path("broken.tessaly"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "tessaly-session", "parameters": {"DistanceToSoma": "far"}})");
    file.close();
    // The "OUT" argument becomes the path of psth.txt, whose absence is checked below.
    const test::ProgramRun result = run({path("broken.tessaly"), q("--psth"), q("OUT")}, "psth.txt");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains("broken.tessaly")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("\"DistanceToSoma\" is not a number")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("psth.txt")));
}

}  // namespace
}  // namespace tessaly

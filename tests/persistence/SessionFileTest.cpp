/*
 * Tests the JSON session file. saveSessionFile and sessionFileText write a Session, and
 * readSessionFile parses the file and checks it, refusing with a message that names the file and
 * the problem. holdsSession tells a session apart from other files. Helpers compare sessions field
 * by field, so a failure points at the field that changed.
 */
#include "SessionFile.h"

#include "ParameterTable.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using namespace tessaly::testing;

// Two optional labs are equal when both are empty, or both are present and compare equal. The
// ASSERT leaves the function early when only one is set.
void expectSameLab(const std::optional<SessionLab>& a, const std::optional<SessionLab>& b)
{
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
        EXPECT_TRUE(*a == *b);
    }
}

void expectSamePins(const std::vector<SessionPin>& a, const std::vector<SessionPin>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(sameParameters(a[i].parameters, b[i].parameters)) << "pin " << i;
        expectSameLab(a[i].lab, b[i].lab);
    }
}

void expectSameSession(const Session& a, const Session& b)
{
    // The loop below compares every row of parameterTable, so a parameter the format drops fails
    // under its own key.
    EXPECT_EQ(a.program, b.program);
    for (const ParameterRow& row : parameterTable())
        EXPECT_TRUE(sameValue(row, a.parameters, b.parameters)) << row.key;
    EXPECT_TRUE(a.lab == b.lab);
    expectSamePins(a.psthPins, b.psthPins);
    expectSamePins(a.experimentPins, b.experimentPins);
    ASSERT_EQ(a.results.has_value(), b.results.has_value());
    if (a.results) {
        EXPECT_TRUE(sameParameters(a.results->parameters, b.results->parameters));
        expectSameLab(a.results->lab, b.results->lab);
        EXPECT_EQ(a.results->points, b.results->points);
        EXPECT_EQ(a.results->complete, b.results->complete);
    }
    EXPECT_EQ(a.spikes, b.spikes);
    EXPECT_EQ(a.mysterySeed, b.mysterySeed);
}

// A value of the row unlike its default and inside the range a session takes: a number with
// every digit used, so that a rounding on the way shows.
void setUnusualValue(Parameters& parameters, const ParameterRow& row)
{
    // Integer fields limited to a few values get a valid non-default value, because the general 27
    // would fall outside their range.
    if (row.integer == &Parameters::StimulusType)
        parameters.StimulusType = GratingStimulus;
    else if (row.integer == &Parameters::InvertedStimulus)
        parameters.InvertedStimulus = 1;
    else if (row.integer == &Parameters::ActivePage)
        parameters.ActivePage = 4;
    else if (row.type == ValueType::Integer)
        parameters.*row.integer = 27;
    else if (row.displayOnly)
        parameters.*row.number = 73.14159265358979;
    else
        parameters.*row.number = (row.limits.minimum + (row.limits.maximum - row.limits.minimum)
                                   * 0.3183098861837907) / row.limits.scale;
}

SessionLab annulusLab()
{
    SessionLab lab;
    lab.settings.protocol = Protocol::Annulus;
    lab.settings.trials = 7;
    // 12345678901 is larger than 2^32, so the seed has to survive as a 64-bit integer.
    lab.settings.seed = 12345678901LL;
    lab.settings.msPerUnit = 2.5;
    lab.fit = true;
    return lab;
}

struct RoundTripCase {
    const char* field;
    std::function<void(Session&)> change;
};

class SessionFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(u"lab.tessaly"_s);

    // The save must succeed, and the result of reading the file back is returned for the caller to
    // check.
    Result<Session> roundTrip(const Session& session)
    {
        EXPECT_TRUE(saveSessionFile(path, session));
        return readSessionFile(path);
    }
};

TEST_F(SessionFile, EveryFieldComesBackAsSaved)
{
    std::vector<RoundTripCase> cases{
        {"defaults", [](Session&) {}},
        {"program", [](Session& s) { s.program = u"Tessaly 9.8.7"_s; }},
        {"protocol", [](Session& s) {
             s.lab.settings.protocol = Protocol::PositionScan;
             s.lab.settings.spotSize = 7;
             s.lab.settings.angleDegrees = -45;
             s.lab.settings.stepDegrees = 15;
             s.lab.settings.trials = 40;
             s.lab.fit = true;
         }},
        {"protocol range and grating size", [](Session& s) {
             s.lab.settings.protocol = Protocol::Orientation;
             s.lab.settings.range = SweepRange{-10.5, 20.25, 0.5};
             s.lab.settings.gratingSize = 12.5;
         }},
        {"lab window", [](Session& s) {
             s.lab.settings.window = TimeWindow{1.5, 40.25};
         }},
        {"pins", [](Session& s) {
             Parameters other = DefaultParameters;
             other.DistanceToSoma = 31.25;
             s.psthPins = {{DefaultParameters, {}}, {other, {}}};
             s.experimentPins = {{other, {}}, {DefaultParameters, annulusLab()}};
         }},
        {"experiment results", [](Session& s) {
             SessionResults results;
             results.parameters.Parameter1 = 20.5;
             // 41.00000000000001 and -3.5e-7 need every digit to round-trip exactly.
             results.points = {{0, 30.0}, {1, 41.00000000000001}, {2, -3.5e-7}};
             results.complete = false;
             s.results = results;
         }},
        {"lab results with trials", [](Session& s) {
             SessionResults results;
             results.lab = annulusLab();
             results.points = {{0.5, 12.75, 12.5, 0.25, {10.0, 15.0}},
                               {1.5, 0.1, 0.0, 0.0, {0.0, 0.0}}};
             s.results = results;
         }},
        {"spikes", [](Session& s) { s.spikes = {true, 55, 987654321, 0.25}; }},
        {"mystery seed", [](Session& s) { s.mysterySeed = 424242; }},
    };
    // One more case per parameter row, each setting only that row to an unusual value.
    for (const ParameterRow& row : parameterTable())
        cases.push_back({row.key.data(), [&row](Session& s) { setUnusualValue(s.parameters, row); }});

    for (const RoundTripCase& testCase : cases) {
        SCOPED_TRACE(testCase.field);
        Session session;
        testCase.change(session);
        const Result<Session> read = roundTrip(session);
        ASSERT_TRUE(read) << read.error().toStdString();
        expectSameSession(session, *read);
    }
}

// The file names its format and version, and stores parameters as JSON numbers rather than
// strings.
TEST_F(SessionFile, HoldsTheFormatNameVersionAndParametersAsNumbers)
{
    const QByteArray text = sessionFileText(Session{});
    for (const char* line : {"\"format\": \"tessaly-session\"", "\"version\": 1",
                             "\"DistanceToSoma\": 18", "\"ExponentialDecay\": 0.05",
                             "\"ActivePage\": 1"})
        EXPECT_TRUE(text.contains(line)) << line;
}

TEST_F(SessionFile, MissingKeysTakeDefaultsAndUnknownKeysAreIgnored)
{
    // Most keys are absent, "future" is unknown, and "spikes" has only an unknown member. The file
    // has no version either.
    writeBytes(path, R"({"format": "tessaly-session", "parameters": {"DistanceToSoma": 25},
                         "future": [1, 2], "spikes": {"colour": "red"}})");
    const Result<Session> read = readSessionFile(path);
    ASSERT_TRUE(read) << read.error().toStdString();
    Parameters expected = DefaultParameters;
    expected.DistanceToSoma = 25;
    Session session;
    session.parameters = expected;
    expectSameSession(session, *read);
    // Saved before the lab had a window of its own: the neuron's sustained phase.
    EXPECT_FALSE(read->lab.settings.window);
}

struct RefusalCase {
    const char* name;
    QByteArray text;
    const char* problem;  // part of the message after the file's name
};

TEST_F(SessionFile, RefusesWhatIsNoSessionNamingTheFileAndTheProblem)
{
    const QByteArray whole = sessionFileText(Session{});
    const auto session = [](const char* body) {
        // The body is wrapped in a valid format and version, so only the body can cause the
        // refusal.
        return QByteArray(R"({"format": "tessaly-session", "version": 1, )") + body + "}";
    };
    // Each message must contain the file's native path and the text given here. A huge number is
    // printed with 17 significant digits, which is why 1e300 shows as 1.0000000000000001e+300.
    const RefusalCase cases[] = {
        {"truncated", whole.left(whole.size() / 2), "is not a Tessaly session: it is no JSON"},
        {"not JSON", "[ReceptiveField]\nDistanceToSoma=18\n", "it is no JSON"},
        {"a list", "[1, 2]", "it is no JSON object"},
        {"another format", R"({"format": "something-else", "version": 1})", "\"format\""},
        {"no format", R"({"version": 1})", "\"format\""},
        {"version as text", session(R"("program": "x")").replace("\"version\": 1", "\"version\": \"1\""),
         "\"version\" is not a number"},
        {"version zero", session("\"x\": 0").replace("\"version\": 1", "\"version\": 0"),
         "\"version\" is 0, outside 1 to 1"},
        {"parameter as text", session(R"("parameters": {"DistanceToSoma": "25"})"),
         "\"DistanceToSoma\" is not a number"},
        {"parameters as a list", session(R"("parameters": [25])"), "\"parameters\" is not an object"},
        {"huge number", session(R"("parameters": {"DistanceToSoma": 1e300})"),
         "\"DistanceToSoma\" is 1.0000000000000001e+300, outside 0 to 50"},
        {"negative size", session(R"("parameters": {"RadiusOfStimulus": -1})"),
         "\"RadiusOfStimulus\" is -1, outside 0 to 600"},
        {"fractional page", session(R"("parameters": {"ActivePage": 2.5})"),
         "\"ActivePage\" is 2.5, not a whole number"},
        {"unknown stimulus type", session(R"("parameters": {"StimulusType": 3})"),
         "\"StimulusType\" is 3, outside 1 to 2"},
        {"lab window backwards", session(R"("protocol": {"labWindow": {"from": 9, "to": 3}})"),
         "the lab window runs from 9 to 3, not forwards"},
        {"lab window before 0", session(R"("protocol": {"labWindow": {"from": -1, "to": 3}})"),
         "\"from\" is -1, outside 0 to"},
        {"null parameter", session(R"("parameters": {"TimeScale": null})"),
         "\"TimeScale\" is not a number"},
        {"unknown protocol", session(R"("protocol": {"name": "zigzag"})"), "\"zigzag\" is no protocol"},
        {"fit as a number", session(R"("protocol": {"fit": 1})"), "\"fit\" is not true or false"},
        {"too many spike trials", session(R"("spikes": {"trials": 101})"),
         "\"trials\" is 101, outside 1 to 100"},
        {"negative seed", session(R"("spikes": {"seed": -1})"), "\"seed\" is -1"},
        {"pins as an object", session(R"("pins": {"psth": {}})"), "\"psth\" is not a list"},
        {"pin not an object", session(R"("pins": {"experiment": [3]})"),
         "an entry of \"experiment\" is not an object"},
        {"radius beyond the experiment", session(R"("results": {"points": [{"x": 1024, "y": 1}]})"),
         "\"x\" is 1024, outside 0 to 1023"},
        {"rate as text", session(R"("results": {"points": [{"x": 1, "y": "fast"}]})"),
         "\"y\" is not a number"},
        {"backward range", session(R"("protocol": {"range": {"from": 5, "to": 1}})"),
         "runs from 5 down to 1"},
    };
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        writeBytes(path, refusal.text);
        const Result<Session> read = readSessionFile(path);
        ASSERT_FALSE(read);
        const std::string message = read.error().toStdString();
        EXPECT_NE(message.find(QDir::toNativeSeparators(path).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(refusal.problem), std::string::npos) << message;
    }
}

TEST_F(SessionFile, RefusesANewerVersionSayingSo)
{
    // The {"X": {}} parameters would be refused on their own, so the newer version has to be
    // reported before the parameters are checked.
    writeBytes(path, R"({"format": "tessaly-session", "version": 2, "parameters": {"X": {}}})");
    const Result<Session> read = readSessionFile(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().toStdString(),
              "The file \"" + QDir::toNativeSeparators(path).toStdString()
                  + "\" was saved by a newer Tessaly (session version 2); this one opens "
                    "sessions up to version 1.");
}

TEST_F(SessionFile, RefusesAFileLargerThan16MiBBeforeParsingIt)
{
    QByteArray text = sessionFileText(Session{});
    // Padding with spaces, which JSON allows, makes the file one byte over SessionFileSizeLimit.
    // Once the last space is chopped it still parses.
    text.append(QByteArray(SessionFileSizeLimit + 1 - text.size(), ' '));
    writeBytes(path, text);
    const Result<Session> read = readSessionFile(path);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().toStdString().find("is not a Tessaly session: it is larger than 16 MiB"),
              std::string::npos);
    // One byte less is still read.
    writeBytes(path, text.chopped(1));
    EXPECT_TRUE(readSessionFile(path));
}

TEST_F(SessionFile, ASessionThatWouldNotOpenAgainIsNotWritten)
{
    // 60 lies outside DistanceToSoma's 0 to 50 and NaN is no number, so neither would read back.
    // The save refuses before any file is created.
    for (const double value : {60.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        Session session;
        session.parameters.DistanceToSoma = value;  // as a parameter file may give it
        const Result<void> saved = saveSessionFile(path, session);
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().toStdString().find("\"DistanceToSoma\""), std::string::npos)
            << saved.error().toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(SessionFile, IsToldApartFromAParameterFile)
{
    const QString parameterFile = folder.filePath(u"params.txt"_s);
    writeBytes(parameterFile, "[ReceptiveField]\nDistanceToSoma=25\n");
    // A byte order mark, a newline and spaces before the JSON still count as a session.
    writeBytes(path, "\xEF\xBB\xBF\n  " + sessionFileText(Session{}));
    EXPECT_TRUE(holdsSession(path));
    // An INI parameter file, a missing path and a directory all give false.
    EXPECT_FALSE(holdsSession(parameterFile));
    EXPECT_FALSE(holdsSession(folder.filePath(u"missing"_s)));
    EXPECT_FALSE(holdsSession(folder.path()));
}

}  // namespace
}  // namespace tessaly

/*
 * Tests saving and loading the INI-style parameter file. saveParameterFile writes a
 * ParameterFileValues either as a fresh file or merged into the text already at the path.
 * readParameterFile returns the parameters and whether the file held any parameter keys, or an
 * error that names the path. A byte limit is applied the same way by reading, saving and the
 * settings file functions. The tests also check that saving to a device node does not replace it,
 * and that failures leave nothing behind. Each test gets a fresh temporary folder.
 */
#include "ParameterFile.h"
#include "SettingsFile.h"
#include "SpecialFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using namespace tessaly::testing;

// The fixture gives each test its own temporary folder, which is removed when the test ends. The
// path inside it does not exist until a test writes to it.
class ParameterFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Members are initialised in declaration order, so folder exists before path is built from it.
    // Swapping the two lines would build the path from a folder not yet made.
    QString path = folder.filePath(u"params.txt"_s);

    // Only the fields set here differ from a default ParameterFileValues. CircularStimulus and
    // GratingStimulus are separate flags beside StimulusType, and the file stores each of them.
    static ParameterFileValues grating()
    {
        ParameterFileValues values;
        values.parameters.RadiusOfReceptiveField = 36.5;
        values.parameters.ExponentialDecay = 0.125;
        values.CircularStimulus = false;
        values.GratingStimulus = true;
        values.parameters.StimulusType = GratingStimulus;
        values.parameters.StimulusRotationAngle = 45;
        values.parameters.InvertedStimulus = 1;
        values.parameters.StimulusXOffset = -12.25;
        values.parameters.TimeScale = 1.5;
        return values;
    }
};

TEST_F(ParameterFile, NewFileHoldsThreeSectionsInTableOrder)
{
    EXPECT_TRUE(saveParameterFile(path, grating()));
    // Every key is written, unset ones with their defaults, in three sections in table order with
    // one blank line between them. Numbers use their shortest form, so 0.125 stays 0.125 and 18
    // has no decimal point.
    EXPECT_EQ(readBytes(path),
              "[ReceptiveField]\n"
              "RadiusOfReceptiveField=36.5\n"
              "ExponentialDecay=0.125\n"
              "DistanceToSoma=18\n"
              "Parameter1=11\n"
              "Parameter2=13\n"
              "\n"
              "[Stimulus]\n"
              "CircularStimulus=0\n"
              "GratingStimulus=1\n"
              "RadiusOfStimulus=36\n"
              "StimulusXOffset=-12.25\n"
              "StimulusYOffset=30\n"
              "RotationOfStimulus=45\n"
              "InvertedStimulus=1\n"
              "StimulusType=2\n"
              "StimulusRotationAngle=45\n"
              "\n"
              "[PSTH]\n"
              "SpontaneousActivity=30\n"
              "TimeScale=1.5\n");
}

TEST_F(ParameterFile, SaveThenLoadGivesTheGratingBack)
{
    EXPECT_TRUE(saveParameterFile(path, grating()));
    // CircularStimulus and GratingStimulus are not Parameters members, so the expected set below
    // is built from DefaultParameters and the grating's fields alone.
    const Result<ParameterFileRead> read = readParameterFile(path);
    ASSERT_TRUE(read);
    Parameters expected = DefaultParameters;
    expected.RadiusOfReceptiveField = 36.5;
    expected.ExponentialDecay = 0.125;
    expected.StimulusType = GratingStimulus;
    expected.StimulusRotationAngle = 45;
    expected.InvertedStimulus = 1;
    expected.StimulusXOffset = -12.25;
    expected.TimeScale = 1.5;
    expectSameParameters(read->parameters, expected);

    // The values a save would write for a parameter set describe the same set.
    EXPECT_TRUE(saveParameterFile(path, parameterFileValuesFrom(expected)));
    // The set produced by parameterFileValuesFrom must read back equal to the one it came from.
    expectSameParameters(readParameterFile(path)->parameters, expected);
}

TEST_F(ParameterFile, SavingOntoAnExistingFileKeepsItsOtherContent)
{
    // The existing file has a section the save does not own, a comment, an unknown key and an
    // experiment section.
    writeBytes(path,
               "[TessalyDemo]\nActivePage=3\n\n"
               "[Stimulus]\n; hand-written note\nGratingStimulus=1\nColour=red\n\n"
               "[CircularStimulusExperiment]\n"
               "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n");
    ParameterFileValues values;
    values.parameters.Parameter2 = 20;
    EXPECT_TRUE(saveParameterFile(path, values));

    const QByteArray written = readBytes(path);
    // The save changes GratingStimulus in place and keeps the comment and Colour line. Keys
    // missing from [Stimulus] are inserted after its last line, before the blank line.
    EXPECT_TRUE(written.startsWith("[TessalyDemo]\nActivePage=3\n\n"
                                   "[Stimulus]\n; hand-written note\nGratingStimulus=0\n"
                                   "Colour=red\nCircularStimulus=1\nRadiusOfStimulus=36\n"))
        << written.toStdString();
    const Result<ParameterFileRead> read = readParameterFile(path);
    Parameters expected = DefaultParameters;
    expected.Parameter2 = 20;
    // The read also picks up ActivePage and the experiment bound from sections the save left
    // untouched.
    expected.ActivePage = 3;
    expected.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 5;
    expectSameParameters(read->parameters, expected);
}

TEST_F(ParameterFile, SettingsFilesAndOtherTextFilesLoad)
{
    Parameters settings = DefaultParameters;
    settings.ActivePage = 4;
    settings.end_PSTH_circular_stimulus_of_variable_radius_experiment = 80;
    settings.StimulusYOffset = -3;
    const QString settingsPath = folder.filePath(u"sim.ini"_s);
    // A file written by writeSettings must load through readParameterFile with the same values,
    // including ActivePage and the experiment bound.
    ASSERT_TRUE(writeSettings(settingsPath, settings));
    expectSameParameters(readParameterFile(settingsPath)->parameters, settings);

    // Text without known keys still loads, and gives the defaults rather than an error.
    writeBytes(path, "Dear diary,\nno keys here = none\n");
    const Result<ParameterFileRead> read = readParameterFile(path);
    ASSERT_TRUE(read);
    expectSameParameters(read->parameters, DefaultParameters);
}

TEST_F(ParameterFile, AFileHoldsParametersWhenOneKeyThatIsReadIsInItsSection)
{
    struct Case {
        const char* name;
        QByteArray text;
        bool holdsParameterKeys;
    };
    // The array holds embedded NULs, so its length comes from sizeof minus the terminator, not
    // from strlen.
    const char binary[] = "\x89PNG\r\n\x1a\n\0\0[PSTH]\nTimeScale=2\0\n";
    // Only a key that is read, in its own section, makes holdsParameterKeys true. Case does not
    // matter and the value need not parse. Keys read only elsewhere, keys that are never read, and
    // lines spoiled by binary data do not count.
    const Case cases[] = {
        {"empty", "", false},
        {"prose", "Dear diary,\nno keys here = none\n", false},
        {"binary", QByteArray(binary, sizeof binary - 1), false},
        {"key in another section", "[Stimulus]\nTimeScale=0.5\n", false},
        {"only the graphics engine", "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n", false},
        {"only keys that are never read", "[Stimulus]\nRotationOfStimulus=30\nGratingStimulus=1\n", false},
        {"one key", "[PSTH]\nTimeScale=0.5\n", true},
        {"one key in other case", "[stimulus]\ninvertedstimulus=1\n", true},
        {"one key that does not parse", "[ReceptiveField]\nParameter2=seven\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.text);
        const Result<ParameterFileRead> read = readParameterFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->holdsParameterKeys, c.holdsParameterKeys);
        // When no parameter key is found, the file must give the untouched defaults.
        if (!c.holdsParameterKeys) {
            expectSameParameters(read->parameters, DefaultParameters);
        }
    }
}

TEST_F(ParameterFile, AFileBeyondTheSizeLimitIsRefusedUntouched)
{
    const qint64 limit = 4096;
    // A real parameter set, padded by a comment.
    QByteArray large = "[PSTH]\nTimeScale=0.5\n;";
    // The padding brings the file to exactly limit + 1 bytes, so it is one byte over.
    large += QByteArray(limit + 1 - large.size(), '-');
    ASSERT_EQ(large.size(), limit + 1);
    // The first limit bytes still hold the whole "[PSTH]\nTimeScale=0.5" entry.
    const QByteArray atLimit = large.left(limit);
    const QString settings = folder.filePath(u"sim.ini"_s);

    // The .txt file and the .ini settings file are handled alike. All four functions must refuse
    // with the same message.
    for (const QString& target : {path, settings}) {
        SCOPED_TRACE(text(target));
        writeBytes(target, large);
        const Result<ParameterFileRead> read = readParameterFile(target, limit);
        ASSERT_FALSE(read);
        const QString tooLarge =
            u"The file \"%1\" is too large to be a Tessaly parameter file."_s.arg(target);
        EXPECT_EQ(read.error(), tooLarge);
        const Result<SettingsRead> settingsRead = readSettings(target, limit);
        ASSERT_FALSE(settingsRead);
        EXPECT_EQ(settingsRead.error(), tooLarge);
        const Result<void> saved = saveParameterFile(target, ParameterFileValues(), limit);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), tooLarge);
        Parameters changed = DefaultParameters;
        changed.Parameter2 = 20;
        const Result<void> written = writeSettings(target, changed, limit);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), tooLarge);
        // The refused save and the refused settings write must both leave the file's bytes
        // unchanged.
        EXPECT_EQ(readBytes(target), large);

        // Without a limit (the batch tool) it is read as any other file.
        EXPECT_EQ(readParameterFile(target)->parameters.TimeScale, 0.5);
        // A file exactly at the limit is still read.
        writeBytes(target, atLimit);
        // The limit refuses only files larger than it, so exactly 4096 bytes is read.
        EXPECT_TRUE(readParameterFile(target, limit));
        EXPECT_EQ(readSettings(target, limit)->parameters.TimeScale, 0.5);
    }
}

TEST_F(ParameterFile, SavingOntoADeviceWritesAFreshSetWithoutReplacingTheDevice)
{
    // test::deviceNode returns an empty path when no device can be made, which the next line turns
    // into a failure.
    const QString device = test::deviceNode(folder.path(), 3);
    ASSERT_FALSE(device.isEmpty());
    // The save must succeed, and the path must stay an existing non-regular file instead of being
    // replaced by a plain file.
    EXPECT_TRUE(saveParameterFile(device, grating(), ParameterFileSizeLimit));
    EXPECT_FALSE(QFileInfo(device).isFile());
    EXPECT_TRUE(QFileInfo::exists(device));
}

TEST_F(ParameterFile, FailuresNameThePathAndWriteNothing)
{
    const QString missing = folder.filePath(u"missing.txt"_s);
    const QString directory = folder.filePath(u"folder.txt"_s);
    ASSERT_TRUE(QDir().mkdir(directory));
    writeBytes(folder.filePath(u"plain"_s), "not a folder");
    const QString underAFile = folder.filePath(u"plain/params.txt"_s);

    // The three targets are a missing file, a directory named like a file, and a path under a
    // regular file. Reading each fails with the path in the message.
    for (const QString& target : {missing, directory, underAFile}) {
        const Result<ParameterFileRead> read = readParameterFile(target);
        ASSERT_FALSE(read) << text(target);
        EXPECT_TRUE(read.error().contains(target)) << text(read.error());
    }
    // Saving is tried only where it cannot succeed. The missing path is not saved to, so the
    // listing below can require that it stays absent.
    for (const QString& target : {directory, underAFile}) {
        const Result<void> saved = saveParameterFile(target, ParameterFileValues());
        ASSERT_FALSE(saved) << text(target);
        EXPECT_TRUE(saved.error().contains(target)) << text(saved.error());
    }
    // Hidden entries are listed too, so a leftover temporary file from a failed save would make
    // this fail.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({u"folder.txt"_s, u"plain"_s}));
    EXPECT_TRUE(QDir(directory).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

}  // namespace
}  // namespace tessaly

/*
 * Checks that readSettings and writeSettings turn a settings file into Parameters and back. A
 * missing file reads as the defaults and saves as exactly FirstRunText. A save rewrites only the
 * keys whose values differ, and leaves an unchanged file's bytes and modification time alone,
 * while unknown keys, sections and comments survive. The spike, language and view sections appear
 * only once they leave their defaults and then follow every later save. Failures put the path in
 * the error and create nothing; each test works in the fixture's own temporary folder, seeding raw
 * bytes with the TestFiles helpers first where needed.
 */
#include "IniDocument.h"
#include "ParameterKeys.h"
#include "SettingsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using namespace tessaly::testing;

// The exact bytes a save of DefaultParameters produces: sections and keys in save order, a blank
// line between sections, a final newline, and no Spikes, Language or View section. Several tests
// build their expected text by replacing one substring of it, so a change of a default value or of
// the key order changes those expectations too.
const QByteArray FirstRunText =
    "[TessalyDemo]\n"
    "ActivePage=1\n"
    "\n"
    "[ReceptiveField]\n"
    "RadiusOfReceptiveField=106\n"
    "DistanceToSoma=18\n"
    "ExponentialDecay=0.05\n"
    "Parameter1=11\n"
    "Parameter2=13\n"
    "\n"
    "[Stimulus]\n"
    "RadiusOfStimulus=36\n"
    "StimulusXOffset=0\n"
    "StimulusYOffset=30\n"
    "StimulusType=1\n"
    "StimulusRotationAngle=0\n"
    "InvertedStimulus=0\n"
    "\n"
    "[PSTH]\n"
    "SpontaneousActivity=30\n"
    "TimeScale=0.3\n"
    "\n"
    "[CircularStimulusExperiment]\n"
    "turn_off_signal_PSTH_response=0\n"
    "begin_PSTH_circular_stimulus_of_variable_radius_experiment=0\n"
    "end_PSTH_circular_stimulus_of_variable_radius_experiment=30\n";

// Gives each test a fresh temporary folder that is removed with the fixture.
class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Members are built in declaration order, so folder exists before filePath is called on it;
    // the file itself is absent until a test writes it.
    QString path = folder.filePath(u"sim.ini"_s);
};

TEST_F(SettingsFile, FirstRunWritesEveryKeyInSaveOrder)
{
    // A missing file is not an error: the read succeeds and yields the defaults.
    const Result<SettingsRead> read = readSettings(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->graphicsEngine, DefaultGraphicsEngine);
    expectSameParameters(read->parameters, DefaultParameters);

    EXPECT_TRUE(writeSettings(path, read->parameters));
    // Compared byte for byte, which pins key order, spacing and line ends of a first save.
    EXPECT_EQ(readBytes(path), FirstRunText);
}

TEST_F(SettingsFile, FirstSaveMakesAMissingConfigurationFolder)
{
    // As in a user's configuration folder that holds no tessaly/ yet.
    const QString nested = folder.filePath(u"config/tessaly/tessaly.ini"_s);
    const Result<SettingsRead> read = readSettings(nested);
    ASSERT_TRUE(read);
    expectSameParameters(read->parameters, DefaultParameters);
    // Reading a path below folders that do not exist creates none of them; only the save below has
    // to make them.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"config"_s)));

    EXPECT_TRUE(writeSettings(nested, read->parameters));
    EXPECT_EQ(readBytes(nested), FirstRunText);
}

TEST_F(SettingsFile, ChangedValuesAreWrittenAndReadBack)
{
    Parameters parameters = DefaultParameters;
    parameters.Parameter2 = 36.5;
    parameters.StimulusType = GratingStimulus;
    parameters.StimulusRotationAngle = -22.5;
    parameters.ActivePage = 4;
    parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = 250;
    // expectSameParameters compares with exact equality, so values such as -22.5 and 1e-7 must be
    // written with enough digits to read back unchanged.
    parameters.ExponentialDecay = 1e-7;
    EXPECT_TRUE(writeSettings(path, parameters));
    expectSameParameters(readSettings(path)->parameters, parameters);
}

TEST_F(SettingsFile, UnchangedValuesLeaveTheFileUntouched)
{
    // Equal as numbers although written differently, plus foreign line ends.
    const QByteArray text = QByteArray(FirstRunText)
                                .replace("TimeScale=0.3", "TimeScale = 0.30")
                                .replace("Parameter1=11", "parameter1=1.1e1")
                                .replace("\n", "\r\n");
    writeBytes(path, text);
    // Ages the file a day so that any rewrite would move its modification time to now.
    const QDateTime before = ageFile(path);
    EXPECT_TRUE(writeSettings(path, readSettings(path)->parameters));
    EXPECT_EQ(modificationTime(path), before);
    EXPECT_EQ(readBytes(path), text);
}

TEST_F(SettingsFile, OnlyDifferingKeysAreRewritten)
{
    // The value is written differently but equals the default, so that line must survive as
    // written.
    writeBytes(path, QByteArray(FirstRunText).replace("TimeScale=0.3", "TimeScale=0.30"));
    Parameters parameters = DefaultParameters;
    parameters.SpontaneousActivity = 25;
    EXPECT_TRUE(writeSettings(path, parameters));
    // Only the line of the changed key is replaced, in place; the rest keeps its order and text,
    // including the differently written 0.30.
    EXPECT_EQ(readBytes(path), QByteArray(FirstRunText)
                                   .replace("TimeScale=0.3", "TimeScale=0.30")
                                   .replace("SpontaneousActivity=30", "SpontaneousActivity=25"));
}

TEST_F(SettingsFile, NanAlwaysCountsAsDifferent)
{
    writeBytes(path, FirstRunText);
    Parameters parameters = DefaultParameters;
    // NaN compares unequal to every value, itself included, so TimeScale counts as changed
    // whatever the file holds.
    parameters.TimeScale = std::nan("");
    EXPECT_TRUE(writeSettings(path, parameters));
    EXPECT_EQ(readBytes(path), QByteArray(FirstRunText).replace("TimeScale=0.3", "TimeScale=Nan"));
    // Read back, the text Nan does not give NaN but the default, so a NaN parameter does not
    // survive a save and reload.
    EXPECT_EQ(readSettings(path)->parameters.TimeScale, DefaultParameters.TimeScale);

    // Written again as the same text: the file stays as it is.
    const QDateTime before = ageFile(path);
    EXPECT_TRUE(writeSettings(path, parameters));
    // Holds only because ageFile ran just before the second save.
    EXPECT_EQ(modificationTime(path), before);
}

TEST_F(SettingsFile, PartialFileIsCompletedAndForeignContentKept)
{
    // One known key with a non-default value, a foreign key in a known section, a comment, the
    // graphics engine section and a foreign section: everything a save must keep.
    const QByteArray original =
        "; my settings\n"
        "[Stimulus]\n"
        "InvertedStimulus=1\n"
        "Colour=blue\n"
        "\n"
        "[LinuxGraphicsEngine]\n"
        "linux_graphics_engine=2\n"
        "\n"
        "[Extra]\n"
        "Key=Value\n";
    writeBytes(path, original);
    const Result<SettingsRead> read = readSettings(path);
    ASSERT_TRUE(read);
    // The graphics engine comes from its own section even though saves never write it.
    EXPECT_EQ(read->graphicsEngine, 2);
    Parameters expected = DefaultParameters;
    expected.InvertedStimulus = 1;
    expectSameParameters(read->parameters, expected);

    EXPECT_TRUE(writeSettings(path, read->parameters));
    const QByteArray written = readBytes(path);
    // Missing keys of a section already present go right after its existing lines, foreign key
    // included, in save order.
    EXPECT_TRUE(written.startsWith("; my settings\n[Stimulus]\nInvertedStimulus=1\nColour=blue\n"
                                   "RadiusOfStimulus=36\n"));
    // Foreign sections stay where they were, and wholly missing sections are appended after them,
    // each after a blank line.
    EXPECT_TRUE(written.contains("\n\n[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n\n"
                                 "[Extra]\nKey=Value\n\n[TessalyDemo]\n"));
    const IniDocument document = IniDocument::fromText(written);
    // Parsing the saved text shows that every parameter key is now present, so the file is
    // complete.
    for (const ParameterKey& key : parameterKeys())
        EXPECT_TRUE(document.contains(key.section, key.key)) << key.key.data();
    EXPECT_EQ(readSettings(path)->graphicsEngine, 2);
}

TEST_F(SettingsFile, GraphicsEngineIsNeverWritten)
{
    EXPECT_TRUE(writeSettings(path, DefaultParameters));
    // A fresh save writes no engine key; a value that does not parse as a number reads as the
    // default engine.
    EXPECT_FALSE(readBytes(path).contains("linux_graphics_engine"));

    writeBytes(path, "[LinuxGraphicsEngine]\nlinux_graphics_engine=abc\n");
    EXPECT_EQ(readSettings(path)->graphicsEngine, DefaultGraphicsEngine);
}

TEST_F(SettingsFile, FailuresNameThePathAndWriteNothing)
{
    const QString folderAsFile = folder.filePath(u"folder.ini"_s);
    // A folder bearing the settings file's name: reading and saving it as a file must both fail.
    ASSERT_TRUE(QDir().mkdir(folderAsFile));
    writeBytes(folder.filePath(u"plain"_s), "not a folder");
    // A path whose parent is a plain file, so the folders for it cannot be made.
    const QString underAFile = folder.filePath(u"plain/sim.ini"_s);

    const Result<SettingsRead> read = readSettings(folderAsFile);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().contains(folderAsFile)) << text(read.error());

    for (const QString& target : {folderAsFile, underAFile}) {
        const Result<void> written = writeSettings(target, DefaultParameters);
        ASSERT_FALSE(written) << text(target);
        EXPECT_TRUE(written.error().contains(target)) << text(written.error());
    }
    EXPECT_TRUE(QFileInfo(folderAsFile).isDir());
    // Hidden entries are listed too, so any temporary or backup file left beside the target would
    // show here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({u"folder.ini"_s, u"plain"_s}));
    // Nothing is created inside the folder that stands where the file should be either.
    EXPECT_TRUE(QDir(folderAsFile).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The spike controls: no trace in the file while they stand at their defaults, their own
// section once one of them changed, and back with the values written.
TEST_F(SettingsFile, SpikeControlsAreWrittenOnlyOnceChanged)
{
    ASSERT_TRUE(writeSettings(path, DefaultParameters));
    ASSERT_EQ(readBytes(path), FirstRunText);
    // Passing default-constructed spike controls saves the same as passing none.
    ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, SpikeSettings{}));
    EXPECT_EQ(readBytes(path), FirstRunText) << "untouched controls leave the file as it is";

    struct Case {
        const char* name;
        SpikeSettings changed;
        QByteArray section;
    };
    // Each case moves one control off its default, yet the whole section with all four keys is
    // appended; the seed case uses the largest 64-bit unsigned value to check it is written in
    // full, without sign or rounding.
    const Case cases[] = {
        {"Raster", {true, DefaultTrials, DefaultSpikeSeed, DefaultMsPerUnit},
         "\n[Spikes]\nShowSpikeRaster=1\nSpikeTrials=20\nSpikeSeed=1\nMillisecondsPerTimeUnit=10\n"},
        {"Trials", {false, 55, DefaultSpikeSeed, DefaultMsPerUnit},
         "\n[Spikes]\nShowSpikeRaster=0\nSpikeTrials=55\nSpikeSeed=1\nMillisecondsPerTimeUnit=10\n"},
        {"Seed", {false, DefaultTrials, 18446744073709551615u, DefaultMsPerUnit},
         "\n[Spikes]\nShowSpikeRaster=0\nSpikeTrials=20\nSpikeSeed=18446744073709551615\n"
         "MillisecondsPerTimeUnit=10\n"},
        {"Clock", {false, DefaultTrials, DefaultSpikeSeed, 2.5},
         "\n[Spikes]\nShowSpikeRaster=0\nSpikeTrials=20\nSpikeSeed=1\nMillisecondsPerTimeUnit=2.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a first-run file, so the cases do not depend on each other.
        writeBytes(path, FirstRunText);
        ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, c.changed));
        EXPECT_EQ(readBytes(path), FirstRunText + c.section);
        const Result<SettingsRead> read = readSettings(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->spikes, c.changed);
        // Once there, the section follows the controls, back to their defaults too.
        ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, SpikeSettings{}));
        EXPECT_EQ(readSettings(path)->spikes, SpikeSettings{});
        // Back at the defaults the section is kept, with the default values written, rather than
        // removed.
        EXPECT_TRUE(readBytes(path).startsWith(FirstRunText + "\n[Spikes]\n"));
    }
}

// Help > Language: no trace in the file until a language is chosen; then its own section,
// rewritten only when the choice changes, and read back as chosen.
TEST_F(SettingsFile, LanguageIsWrittenOnlyOnceChosen)
{
    // An empty string stands for no choice made.
    ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, SpikeSettings{}, {}, QString()));
    ASSERT_EQ(readBytes(path), FirstRunText) << "no choice leaves the file as it is";
    EXPECT_EQ(readSettings(path)->language, QString());

    struct Case {
        const char* name;
        QByteArray before;
        QString chosen;
        QByteArray after;
        QString readBack;
    };
    // English is written like any other code, so choosing it differs from choosing none; an empty
    // choice keeps whatever language the file already holds.
    const Case cases[] = {
        {"first choice", FirstRunText, u"de"_s, FirstRunText + "\n[Language]\nLanguage=de\n",
         u"de"_s},
        {"English chosen", FirstRunText, u"en"_s, FirstRunText + "\n[Language]\nLanguage=en\n",
         u"en"_s},
        {"another choice", FirstRunText + "\n[Language]\nLanguage=de\n", u"pt_BR"_s,
         FirstRunText + "\n[Language]\nLanguage=pt_BR\n", u"pt_BR"_s},
        {"no new choice keeps the old", FirstRunText + "\n[Language]\nLanguage=fr\n", QString(),
         FirstRunText + "\n[Language]\nLanguage=fr\n", u"fr"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.before);
        ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, SpikeSettings{}, {}, c.chosen));
        EXPECT_EQ(readBytes(path), c.after);
        EXPECT_EQ(readSettings(path)->language, c.readBack);
    }
}

// View > Colour-blind safe colours: no trace while it was never turned on, a key of its own
// once it was, following the choice from then on; a value that does not parse is off.
TEST_F(SettingsFile, ColourBlindChoiceIsWrittenOnlyOnceChanged)
{
    writeBytes(path, FirstRunText);
    // A default ViewSettings leaves the choice off, which adds nothing to a file without a View
    // section.
    ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, {}, {}, QString(), ViewSettings{}));
    EXPECT_EQ(readBytes(path), FirstRunText) << "an untouched choice leaves the file as it is";
    EXPECT_FALSE(readSettings(path)->view.colourBlindColours);

    struct Step {
        bool colourBlind;
        QByteArray section;
    };
    // The steps run in turn on the same file: once the section exists, turning the choice off
    // writes 0 instead of dropping the key.
    for (const Step& step : {Step{true, "\n[View]\nColourBlindSafeColours=1\n"},
                             Step{false, "\n[View]\nColourBlindSafeColours=0\n"},
                             Step{true, "\n[View]\nColourBlindSafeColours=1\n"}}) {
        ASSERT_TRUE(writeSettings(path, DefaultParameters, {}, {}, {}, QString(), ViewSettings{step.colourBlind}));
        EXPECT_EQ(readBytes(path), FirstRunText + step.section) << step.colourBlind;
        EXPECT_EQ(readSettings(path)->view.colourBlindColours, step.colourBlind);
    }

    // Only 0 and 1 are written; any other text reads as off.
    writeBytes(path, "[View]\nColourBlindSafeColours=yes\n");
    EXPECT_FALSE(readSettings(path)->view.colourBlindColours);
}

TEST_F(SettingsFile, SpikeControlsThatDoNotParseTakeTheirDefaults)
{
    // Each value fails in its own way: a word for the flag and for the count, a negative seed for
    // an unsigned value, a comma as decimal separator. The read still succeeds, with all four at
    // their defaults.
    writeBytes(path, "[Spikes]\nShowSpikeRaster=yes\nSpikeTrials=many\nSpikeSeed=-3\n"
                    "MillisecondsPerTimeUnit=10,5\n");
    const Result<SettingsRead> read = readSettings(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->spikes, SpikeSettings{});
}

}  // namespace
}  // namespace tessaly

// The catalogue of bundled examples and their parameter files in the resources.

#include "Examples.h"
#include "ParameterFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using namespace tessaly::testing;

TEST(Examples, EveryEntryNamesItsOwnFileWithAOneLineTitleAndDescription)
{
    // A lower bound keeps an empty catalogue from passing the loop below without checking
    // anything.
    ASSERT_GE(examples().size(), 8u);
    // A name is lowercase words joined by single hyphens, so "grating-horizontal" matches while
    // "a--b" or "Default" does not.
    const QRegularExpression commandLineName(u"^[a-z]+(-[a-z]+)*$"_s);
    QSet<QString> names, titles, files;
    for (const Example& example : examples()) {
        SCOPED_TRACE(text(example.name));
        EXPECT_TRUE(commandLineName.match(example.name).hasMatch());
        // The resource path is fully determined by the name, so the name must also be the file's
        // base name.
        EXPECT_EQ(example.resourcePath, u":/examples/"_s + example.name + u".txt"_s);
        EXPECT_FALSE(example.title.isEmpty());
        EXPECT_GT(example.description.size(), 40);
        EXPECT_FALSE(example.description.contains(u'\n'));
        EXPECT_FALSE(example.description.contains(u'\t'));  // --list-examples separates by tabs
        EXPECT_FALSE(example.title.contains(u'\t'));
        names.insert(example.name);
        titles.insert(example.title);
        // The file names collected here are compared with the resource directory listing after the
        // loop.
        files.insert(QFileInfo(example.resourcePath).fileName());
        // The lookup must return the address of this very entry, so `examples()` has to keep its
        // entries at stable addresses.
        EXPECT_EQ(findExample(example.name), &example);
    }
    // A set as large as the catalogue means that no two entries share a name; the next line checks
    // the same for titles.
    EXPECT_EQ(names.size(), qsizetype(examples().size()));
    EXPECT_EQ(titles.size(), qsizetype(examples().size()));
    // No file in the resources is left out of the catalogue.
    const QStringList bundled = QDir(u":/examples"_s).entryList(QDir::Files);
    // Both directions hold: every bundled file has an entry, and every entry's file is bundled.
    EXPECT_EQ(QSet<QString>(bundled.begin(), bundled.end()), files);
    EXPECT_EQ(findExample(u"no-such-example"_s), nullptr);
    // The lookup matches catalogue names exactly, so a capitalised name is not found.
    EXPECT_EQ(findExample(u"Default"_s), nullptr);
}

// An example loads exactly as the same file loaded from disk with "Load neuron parameters".
TEST(Examples, LoadLikeTheirFileCopiedToDisk)
{
    QTemporaryDir folder;
    QSet<QString> loaded;
    for (const Example& example : examples()) {
        SCOPED_TRACE(text(example.name));
        const QString copy = folder.filePath(example.name + u".txt"_s);
        // The copies go into a fresh temporary directory, and because the names are distinct, no
        // copy lands on an existing file.
        ASSERT_TRUE(QFile::copy(example.resourcePath, copy));
        const Result<ParameterFileRead> fromDisk = readParameterFile(copy, ParameterFileSizeLimit);
        const Result<ParameterFileRead> fromExample = readExample(example);
        ASSERT_TRUE(fromDisk) << fromDisk.error().toStdString();
        ASSERT_TRUE(fromExample) << fromExample.error().toStdString();
        EXPECT_TRUE(fromExample->holdsParameterKeys);
        expectSameParameters(fromExample->parameters, fromDisk->parameters);
        QString fileText;
        // The text of every parameter key, one per line, serves as a fingerprint of the parameter
        // set, so two examples with identical parameters are caught.
        for (const ParameterKey& key : parameterKeys())
            fileText += parameterText(fromExample->parameters, key) + u'\n';
        EXPECT_FALSE(loaded.contains(fileText)) << "two examples with the same parameters";
        loaded.insert(fileText);
    }
}

// The stimulus type and the rotation come back, which the plain save format alone would lose.
TEST(Examples, KeepTheirStimulusTypeRotationAndAveragingRange)
{
    // A horizontal grating is stored as a grating stimulus rotated by 90 degrees.
    const Parameters grating = readExample(*findExample(u"grating-horizontal"_s)).value().parameters;
    EXPECT_EQ(grating.StimulusType, GratingStimulus);
    EXPECT_EQ(grating.StimulusRotationAngle, 90.0);
    const Parameters sweep = readExample(*findExample(u"area-summation"_s)).value().parameters;
    // The averaging range of the variable radius experiment, 40 to 195, and the active page 4 must
    // survive loading.
    EXPECT_EQ(sweep.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 40);
    EXPECT_EQ(sweep.end_PSTH_circular_stimulus_of_variable_radius_experiment, 195);
    EXPECT_EQ(sweep.ActivePage, 4);
}

}  // namespace
}  // namespace tessaly

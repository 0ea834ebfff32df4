// The settings file as the window uses it: read at start-up, written at close.
#include "WindowTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Collects the section names in file order. MultilineOption lets ^ and $ match at every line, and
// the expression is static, so it is built once.
QStringList sectionsOf(const QByteArray& text)
{
    QStringList sections;
    static const QRegularExpression header(u"^\\[(.*)\\]$"_s, QRegularExpression::MultilineOption);
    auto matches = header.globalMatch(QString::fromUtf8(text));
    while (matches.hasNext())
        sections.append(matches.next().captured(1));
    return sections;
}

// With no settings file, the first close writes the five sections in this order.
TEST_F(WindowTest, FirstCloseCreatesEverySectionInWriteOrder)
{
    auto window = openWindow();
    ASSERT_TRUE(window->close());
    const QByteArray text = settingsText();
    EXPECT_EQ(sectionsOf(text), (QStringList{u"TessalyDemo"_s, u"ReceptiveField"_s, u"Stimulus"_s,
                                             u"PSTH"_s, u"CircularStimulusExperiment"_s}));
    // Defaults and derived values: page 1, the radius of 106 found by the build, time scale 0.3,
    // switch-off bin 195.
    EXPECT_TRUE(text.contains("ActivePage=1\n"));
    EXPECT_TRUE(text.contains("RadiusOfReceptiveField=106\n"));
    EXPECT_TRUE(text.contains("TimeScale=0.3\n"));
    EXPECT_TRUE(text.contains("turn_off_signal_PSTH_response=195\n"));
    // The engine key is not written when the file did not have it.
    EXPECT_FALSE(text.contains("linux_graphics_engine"));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(WindowTest, ACloseWithNothingChangedLeavesTheFileUntouched)
{
    openWindow()->close();
    const QByteArray written = settingsText();
    ASSERT_FALSE(written.isEmpty());
    // Back-date the file, so that any rewrite would show in its modification time.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    auto window = openWindow();
    window->close();
    // File times are compared in whole seconds, which leaves out sub-second precision.
    EXPECT_EQ(QFileInfo(settingsPath()).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    EXPECT_EQ(settingsText(), written);
}

// Unknown sections and keys keep their places, and the engine value of 2 is used but written back
// only as read.
TEST_F(WindowTest, UnknownSectionsAndKeysSurviveAndTheEngineKeyIsOnlyRead)
{
    writeSettingsText("[Notes]\nowner=lab 3\n\n[Stimulus]\nColour=blue\nRadiusOfStimulus=50\n\n"
                      "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n");
    auto window = openWindow();
    EXPECT_EQ(window->model().GraphicsEngine, 2);
    EXPECT_EQ(window->model().parameters.RadiusOfStimulus, 50.0);
    typeAndReturn(*window, u"PeriodEdit"_s, u"7"_s);
    window->close();

    const QByteArray text = settingsText();
    // The unknown section stays first and the changed Parameter2 is written, so the file was
    // rewritten around what it did not know.
    EXPECT_TRUE(text.startsWith("[Notes]\nowner=lab 3\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Stimulus]\nColour=blue\nRadiusOfStimulus=50\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("linux_graphics_engine=2\n"));
    EXPECT_TRUE(text.contains("Parameter2=7\n"));
}

TEST_F(WindowTest, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheWindowStillCloses)
{
    // Its folder is a plain file, so nothing can be created there, not even by root.
    {
        QFile blocker(folder.filePath(u"not-a-folder"_s));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const QString target = folder.filePath(u"not-a-folder/tessaly.ini"_s);
    // Opens the window with the settings path inside the blocked folder.
    auto window = openWindow(target);
    ASSERT_TRUE(window->isVisible());

    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Exactly one message, and it names the path that failed.
    ASSERT_EQ(reporter.messages.size(), 1) << reporter.messages.join(u'|').toStdString();
    EXPECT_TRUE(reporter.messages.front().contains(target)) << reporter.messages.front().toStdString();
}

TEST_F(WindowTest, ASettingsFileTooLargeToBeOneIsNotReadAndKeptAsItIs)
{
    // A real setting padded by a comment: at 1 MiB it is read, one byte more and it is not.
    const auto padded = [](qsizetype size) {
        QByteArray text = "[ReceptiveField]\nParameter2=7\n;";
        // The prefix is 31 bytes, so padded(n) appends n minus 31 dashes and the text is exactly n
        // bytes.
        return text + QByteArray(size - text.size(), '-');
    };
    const qsizetype limit = 1024 * 1024;
    writeSettingsText(padded(limit));
    openWindow()->close();
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
    EXPECT_TRUE(settingsText().contains("Parameter2=7\n"));

    const QByteArray large = padded(limit + 1);
    writeSettingsText(large);
    auto window = openWindow();
    const QString tooLarge = u"The file \"%1\" is too large to be a Tessaly parameter file."_s.arg(
        QDir::toNativeSeparators(settingsPath()));
    EXPECT_EQ(reporter.messages, QStringList{tooLarge + u"\nThe default settings are used."_s});
    // The oversized file is ignored, so Parameter2 keeps its default of 13 rather than 7.
    EXPECT_EQ(window->model().parameters.Parameter2, 13.0);

    // At close the file is not read either, so nothing of it is lost.
    typeAndReturn(*window, u"PeriodEdit"_s, u"9"_s);
    // Cleared, so that only the close's message is counted.
    reporter.messages.clear();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(reporter.messages, QStringList{tooLarge + u"\nThe settings were not saved."_s});
    // Even with Parameter2 changed to 9, the file keeps every byte it had.
    EXPECT_EQ(settingsText(), large);
}

}  // namespace
}  // namespace tessaly::test

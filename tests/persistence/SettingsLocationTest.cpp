#include "SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

const QString UserConfig = u"/home/ada/.config"_s;
const QString UserSettings = u"/home/ada/.config/tessaly/tessaly.ini"_s;

struct ChoiceCase {
    const char* name;
    ProgramFolder folder;
    const char* executable;
    QString expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class SettingsLocationChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SettingsLocationChoice, PicksTheFileForTheProgramFolder)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(chooseSettingsFilePath(QString::fromUtf8(c.executable), c.folder, UserConfig), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsLocation, SettingsLocationChoice,
    ::testing::Values(
        // An installed program never writes beside itself, even where it may (as root).
        ChoiceCase{"InstalledWritable", {true, true}, "/usr/bin/tessaly", UserSettings},
        ChoiceCase{"InstalledReadOnly", {true, false}, "/usr/bin/tessaly", UserSettings},
        ChoiceCase{"PortableWritable", {false, true}, "/home/ada/sim/tessaly",
                   u"/home/ada/sim/tessaly.ini"_s},
        ChoiceCase{"PortableRenamed", {false, true}, "/home/ada/sim/sim.bin",
                   u"/home/ada/sim/sim.ini"_s},
        // A copy on a read-only share keeps its settings in the user's configuration.
        ChoiceCase{"PortableReadOnly", {false, false}, "/media/share/tessaly", UserSettings}),
    [](const auto& info) { return std::string(info.param.name); });

// Real folders: where the program file lies, whether the install step's marker is where
// "cmake --install" puts it (share/tessaly/installed beside bin/), and whether the program's
// folder is read-only.
struct LayoutCase {
    const char* name;
    const char* program;      // below the temporary folder
    const char* marker;       // below the temporary folder; null: none
    bool readOnly;
    bool expectInstalled;
    bool expectBeside;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class SettingsLocationLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    void TearDown() override
    {
        if (!lockedFolder.isEmpty())
            QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner);
        qunsetenv("XDG_CONFIG_HOME");
    }

    QTemporaryDir work;
    QString lockedFolder;
};

TEST_P(SettingsLocationLayout, FollowsTheFolderTheProgramRunsFrom)
{
    const LayoutCase& c = GetParam();
    // Root may write a folder that chmod makes read-only; the install test covers a
    // read-only mount, which binds root too.
    const bool chmodBinds = geteuid() != 0;
    if (c.readOnly && !c.expectInstalled && !chmodBinds)
        GTEST_SKIP() << "root writes any folder chmod protects; see install_layout";
    ASSERT_TRUE(work.isValid());
    const QString program = work.filePath(QString::fromUtf8(c.program));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()));
    QFile programFile(program);
    ASSERT_TRUE(programFile.open(QIODevice::WriteOnly));
    programFile.close();
    if (c.marker) {
        const QString marker = work.filePath(QString::fromUtf8(c.marker));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(marker).absolutePath()));
        QFile markerFile(marker);
        ASSERT_TRUE(markerFile.open(QIODevice::WriteOnly));
    }
    if (c.readOnly) {
        lockedFolder = QFileInfo(program).absolutePath();
        ASSERT_TRUE(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QString config = work.filePath(u"config"_s);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

    const ProgramFolder folder = inspectProgramFolder(program);
    EXPECT_EQ(folder.installed, c.expectInstalled);
    if (chmodBinds) {
        EXPECT_EQ(folder.writable, !c.readOnly);
    }
    const QString expected = c.expectBeside
        ? QFileInfo(program).absolutePath() + u"/tessaly.ini"_s
        : config + u"/tessaly/tessaly.ini"_s;
    EXPECT_EQ(settingsFilePathForProgram(program), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsLocation, SettingsLocationLayout,
    ::testing::Values(
        LayoutCase{"BuildFolder", "build/bin/tessaly", nullptr, false, false, true},
        LayoutCase{"Installed", "usr/bin/tessaly", "usr/share/tessaly/installed", false, true, false},
        LayoutCase{"InstalledReadOnly", "usr/bin/tessaly", "usr/share/tessaly/installed", true,
                   true, false},
        // A marker anywhere but where the install step puts it means nothing.
        LayoutCase{"MarkerBesideTheProgram", "copy/tessaly", "copy/installed", false, false, true},
        LayoutCase{"PortableReadOnly", "share/tessaly", nullptr, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly

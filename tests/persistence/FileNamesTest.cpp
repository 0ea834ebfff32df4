/*
 * These tests check that `withExtension` replaces only the extension of the last path component or
 * appends one, adding a missing leading dot, and that the settings path is the executable path
 * with an ".ini" extension.
 */
#include "FileNames.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

struct ExtensionCase {
    const char* fileName;
    const char* extension;
    const char* expected;
};

TEST(FileNames, WithExtensionReplacesOrAppendsTheLastExtension)
{
    // Dots in directory names are ignored, a trailing dot counts as an empty extension, and "png"
    // without a dot still gives ".png".
    const ExtensionCase cases[] = {
        {"params", ".txt", "params.txt"},
        {"params.ini", ".txt", "params.txt"},
        {"params.txt", ".txt", "params.txt"},
        {"a.b.jpg", ".png", "a.b.png"},
        {"/dir.x/name", ".txt", "/dir.x/name.txt"},
        {"/dir.x/name.bmp", ".jpg", "/dir.x/name.jpg"},
        {"/home/user/name.", ".txt", "/home/user/name.txt"},
        {"plot", "png", "plot.png"},
    };
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(withExtension(QString::fromUtf8(c.fileName), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.expected))
            << c.fileName << " + " << c.extension;
}

TEST(FileNames, SettingsFileSitsBesideTheExecutable)
{
    EXPECT_EQ(settingsFilePathFor(u"/opt/tessaly/sim"_s), u"/opt/tessaly/sim.ini"_s);
    EXPECT_EQ(settingsFilePathFor(u"/opt/tessaly/sim.bin"_s), u"/opt/tessaly/sim.ini"_s);
    // The dot in the "v1.2" directory must not be taken as an extension of the executable.
    EXPECT_EQ(settingsFilePathFor(u"/opt/v1.2/sim"_s), u"/opt/v1.2/sim.ini"_s);
}

}  // namespace
}  // namespace tessaly

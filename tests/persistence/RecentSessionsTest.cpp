/*
 * Tests the recent sessions list. withRecentSession returns a new list with the path at the front,
 * and write and read pass the list through an IniDocument.
 */
#include "RecentSessions.h"

#include "IniDocument.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

TEST(RecentSessions, NewestFirstOnceEachAndFiveAtMost)
{
    QStringList paths;
    // Each path goes to the front. With six paths added, "a" falls off the five-entry list.
    for (const QString& path : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s})
        paths = withRecentSession(paths, path);
    EXPECT_EQ(paths, (QStringList{u"f"_s, u"e"_s, u"d"_s, u"c"_s, u"b"_s}));
    // One already listed moves to the front.
    EXPECT_EQ(withRecentSession(paths, u"c"_s),
              (QStringList{u"c"_s, u"f"_s, u"e"_s, u"d"_s, u"b"_s}));
}

TEST(RecentSessions, ASettingsFileGainsTheSectionOnlyWithASession)
{
    const QByteArray settings = "[TessalyDemo]\nActivePage=2\n";
    IniDocument document = IniDocument::fromText(settings);
    // An empty list must not add a [RecentSessions] section, so the text stays byte for byte the
    // same.
    writeRecentSessions(document, {});
    EXPECT_EQ(document.toText(), settings);

    writeRecentSessions(document, {u"/home/student/lab.tessaly"_s, u"/tmp/other.tessaly"_s});
    // The paths come back in order after passing through text, numbered from Session1.
    EXPECT_EQ(readRecentSessions(IniDocument::fromText(document.toText())),
              (QStringList{u"/home/student/lab.tessaly"_s, u"/tmp/other.tessaly"_s}));
    EXPECT_TRUE(document.toText().contains("[RecentSessions]\nSession1=/home/student/lab.tessaly\n"
                                           "Session2=/tmp/other.tessaly\n"));
}

}  // namespace
}  // namespace tessaly

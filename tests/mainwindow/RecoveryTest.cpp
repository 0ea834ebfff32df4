// The copy of the session kept for a crash: where it lives, when it is written, and that a clean
// close removes it. The whole story (a killed program offering its session back) is in the
// desktop crash test.

#include "RecoveryFile.h"
#include "RecoverySaver.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

TEST(RecoveryFile, LivesUnderTheStateFolder)
{
    const ScopedVariable home("HOME", "/home/student");
    struct Case {
        QByteArray state;
        QString expected;
    };
    for (const Case& c : {Case{"/var/state", u"/var/state/tessaly/recovery.tessaly"_qs},
                          Case{QByteArray(), u"/home/student/.local/state/tessaly/recovery.tessaly"_qs},
                          Case{"", u"/home/student/.local/state/tessaly/recovery.tessaly"_qs},
                          Case{"relative/state", u"/home/student/.local/state/tessaly/recovery.tessaly"_qs}}) {
        const ScopedVariable state("XDG_STATE_HOME", c.state);
        EXPECT_EQ(recoveryFilePath(), c.expected) << c.state.constData();
    }
}

class RecoverySaverTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(u"state/tessaly/recovery.tessaly"_qs);
    int snapshots = 0;
    QByteArray bytes = "first";
    RecoverySaver::Snapshot snapshot = [this] {
        ++snapshots;
        return bytes;
    };

    static QByteArray contentOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(RecoverySaverTest, AChangeIsWrittenOnceTheChangesSettleIntoANewFolder)
{
    RecoverySaver saver(path, snapshot, /*intervalMs=*/60000, /*settleMs=*/20);
    for (int i = 0; i < 5; ++i)
        saver.changed();  // a burst, as a drag gives
    EXPECT_FALSE(recoveryFileTime(path).has_value());
    QTRY_COMPARE(contentOf(path), QByteArray("first"));
    EXPECT_EQ(snapshots, 1);
    EXPECT_TRUE(recoveryFileTime(path).has_value());

    // Within the interval a further change waits for it: nothing is taken or written now.
    bytes = "second";
    saver.changed();
    QTest::qWait(200);
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(contentOf(path), QByteArray("first"));
}

TEST_F(RecoverySaverTest, AfterTheIntervalTheNextChangeIsWrittenAgain)
{
    RecoverySaver saver(path, snapshot, /*intervalMs=*/50, /*settleMs=*/10);
    saver.changed();
    QTRY_COMPARE(contentOf(path), QByteArray("first"));
    bytes = "second";
    saver.changed();
    QTRY_COMPARE(contentOf(path), QByteArray("second"));
    EXPECT_EQ(snapshots, 2);
}

TEST_F(RecoverySaverTest, ACleanCloseRemovesTheCopyAndCancelsAWritePending)
{
    RecoverySaver saver(path, snapshot, /*intervalMs=*/50, /*settleMs=*/10);
    saver.changed();
    QTRY_VERIFY(QFile::exists(path));
    QTest::qWait(60);
    saver.changed();  // pending when the window closes
    saver.discard();
    EXPECT_FALSE(QFile::exists(path));
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(snapshots, 1);
}

}  // namespace
}  // namespace tessaly

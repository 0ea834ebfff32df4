/*
 * Tests the file writer and the size-limited readers against a fresh temporary folder per test.
 * Each test sets up regular files, symbolic links, a folder closed to new files, device nodes or a
 * FIFO there, writes NewText or reads back, and checks the resulting bytes and what is left in the
 * folder. The fixture's path() places a name inside the folder, and entries() lists a folder's
 * contents, hidden ones included, sorted by name, so any leftover temporary file would break the
 * equality checks.
 */
#include "AtomicFile.h"
#include "SpecialFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using namespace tessaly::testing;
using test::deviceNode;
using test::FilePermissionsBind;
using test::isCharacterDevice;
using test::isFifo;

// The text written in every case; where a file is replaced, the old content is 5000 bytes, so any
// old tail left after the new text would show in the read-back.
const QByteArray NewText = "[PSTH]\nTimeScale=0.5\n";

class AtomicFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // Hidden entries are listed on purpose: a hidden temporary file left beside the target must
    // also fail the test.
    QStringList entries(const QString& name = {}) const
    {
        return QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                          QDir::Name);
    }

    QTemporaryDir folder;
};

TEST_F(AtomicFile, ARegularFileIsReplacedWholeAndNothingElseStays)
{
    writeBytes(path(u"longer.txt"_s), QByteArray(5000, 'x'));
    // "new.txt" does not exist yet and "longer.txt" holds 5000 bytes, so both the create and the
    // shrink paths must end in exactly NewText.
    for (const QString& name : {u"new.txt"_s, u"longer.txt"_s}) {
        SCOPED_TRACE(text(name));
        EXPECT_TRUE(writeFileAtomically(path(name), NewText));
        EXPECT_EQ(readBytes(path(name)), NewText);
    }
    EXPECT_EQ(entries(), (QStringList{u"longer.txt"_s, u"new.txt"_s}));
}

TEST_F(AtomicFile, ASymbolicLinkStaysAndTheFileAtTheEndOfItsChainIsWritten)
{
    struct Case {
        QString link;
        QString pointsTo;  // as stored in the link
        QString target;    // the file that must receive the text
        bool targetExists;
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"data"_s));
    writeBytes(path(u"data/real.txt"_s), "old");
    writeBytes(path(u"data/other.txt"_s), "old");
    // The order matters: "chain.txt" points to "relative.txt", which the previous case creates, so
    // it resolves through two links.
    const Case cases[] = {
        {u"absolute.txt"_s, path(u"data/real.txt"_s), path(u"data/real.txt"_s), true},
        {u"relative.txt"_s, u"data/other.txt"_s, path(u"data/other.txt"_s), true},
        {u"chain.txt"_s, u"relative.txt"_s, path(u"data/other.txt"_s), true},
        // A link to a file that does not exist yet creates that file.
        {u"dangling.txt"_s, u"data/created.txt"_s, path(u"data/created.txt"_s), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.link));
        // The link stores pointsTo as given, so a relative target resolves against the link's own
        // folder.
        ASSERT_TRUE(QFile::link(c.pointsTo, path(c.link)));
        if (c.targetExists)
            writeBytes(c.target, "old");

        EXPECT_TRUE(writeFileAtomically(path(c.link), NewText));
        // The link itself must survive as a link rather than be replaced by a regular file.
        EXPECT_TRUE(QFileInfo(path(c.link)).isSymLink());
        EXPECT_EQ(QFileInfo(path(c.link)).canonicalFilePath(), QFileInfo(c.target).canonicalFilePath());
        EXPECT_EQ(readBytes(c.target), NewText);
    }
    // Only the three targets remain in "data": nothing was written next to them.
    EXPECT_EQ(entries(u"data"_s), (QStringList{u"created.txt"_s, u"other.txt"_s, u"real.txt"_s}));
}

TEST_F(AtomicFile, AFolderClosedToNewFilesStillLetsItsWritableFilesBeWritten)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"closed"_s));
    writeBytes(path(u"closed/writable.txt"_s), QByteArray(5000, 'x'));
    writeBytes(path(u"closed/read-only.txt"_s), "kept");
    ASSERT_EQ(chmod(QFile::encodeName(path(u"closed/read-only.txt"_s)).constData(), 0444), 0);
    // Mode 0555 forbids creating entries in "closed", and 0444 forbids writing the read-only file,
    // so only an in-place write can succeed.
    ASSERT_EQ(chmod(QFile::encodeName(path(u"closed"_s)).constData(), 0555), 0);
    {
        const FilePermissionsBind permissions;
        // If permission bits do not apply to this process, the failures below cannot happen, so
        // the test is skipped.
        if (!permissions.bound())
            GTEST_SKIP() << "file permissions cannot be made to bind this process";

        // The only way left is in place: the whole text, nothing of the old one after it.
        EXPECT_TRUE(writeFileAtomically(path(u"closed/writable.txt"_s), NewText));
        // A file that does not exist or may not be written is still an error naming it.
        for (const QString& name : {u"closed/new.txt"_s, u"closed/read-only.txt"_s}) {
            const Result<void> written = writeFileAtomically(path(name), NewText);
            ASSERT_FALSE(written) << text(name);
            EXPECT_TRUE(written.error().contains(path(name))) << text(written.error());
        }
    }
    // Write permission is given back so the temporary folder and its files can be removed
    // afterwards.
    chmod(QFile::encodeName(path(u"closed"_s)).constData(), 0755);
    EXPECT_EQ(readBytes(path(u"closed/writable.txt"_s)), NewText);
    EXPECT_EQ(readBytes(path(u"closed/read-only.txt"_s)), "kept");
    EXPECT_EQ(entries(u"closed"_s), (QStringList{u"read-only.txt"_s, u"writable.txt"_s}));
}

TEST_F(AtomicFile, DevicesAndFifosAreWrittenDirectlyAndStayWhatTheyAre)
{
    // The write must go into the device node and leave it a character device, not swap in a
    // regular file.
    const QString device = deviceNode(folder.path(), 3);
    ASSERT_FALSE(device.isEmpty());
    EXPECT_TRUE(writeFileAtomically(device, NewText));
    EXPECT_TRUE(isCharacterDevice(device));

    test::Fifo fifo(folder.path(), u"fifo"_s);
    ASSERT_FALSE(fifo.path().isEmpty());
    EXPECT_TRUE(writeFileAtomically(fifo.path(), NewText));
    EXPECT_EQ(fifo.received(), NewText);
    EXPECT_TRUE(isFifo(fifo.path()));
}

TEST_F(AtomicFile, AFullDeviceGivesAnErrorNamingItAndTheReason)
{
    const QString full = deviceNode(folder.path(), 7);
    ASSERT_FALSE(full.isEmpty());
    const Result<void> written = writeFileAtomically(full, NewText);
    ASSERT_FALSE(written);
    // The message joins the quoted path and the system's reason for the failed write.
    EXPECT_EQ(written.error(), u"Cannot write \"%1\": No space left on device"_s.arg(full));
    EXPECT_TRUE(isCharacterDevice(full));
}

TEST_F(AtomicFile, ASizeLimitReadsOneByteBeyondItAtMost)
{
    struct Case {
        QString path;
        qint64 size;  // -1: an endless device
        bool tooLarge;
    };
    const qint64 limit = 1000;
    // At 1000 bytes the read succeeds; at 1001 it fails as too large. /dev/zero has no end, so the
    // readers must stop once they pass the limit instead of reading forever.
    const Case cases[] = {
        {path(u"below.txt"_s), limit - 1, false},
        {path(u"at.txt"_s), limit, false},
        {path(u"above.txt"_s), limit + 1, true},
        {path(u"far-above.txt"_s), 50 * limit, true},
        {u"/dev/zero"_s, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.path));
        if (c.size >= 0)
            writeBytes(c.path, QByteArray(c.size, 'a'));
        for (const FileText& read : {readFileIfExists(c.path, limit), readExistingFile(c.path, limit)}) {
            // A failure for any reason other than size counts as a mismatch here, and both readers
            // must agree.
            EXPECT_EQ(!read && read.error().tooLarge, c.tooLarge);
            EXPECT_EQ(!read, c.tooLarge);
            EXPECT_EQ(read ? read->size() : 0, c.tooLarge ? 0 : c.size);
            if (!read) {
                EXPECT_TRUE(read.error().message.contains(c.path)) << text(read.error().message);
            }
        }
        // Without a limit, a file is read whole.
        if (c.size >= 0) {
            EXPECT_EQ(readExistingFile(c.path)->size(), c.size);
        }
    }
}

TEST_F(AtomicFile, AFileAboutToBeUpdatedIsReadUnlessItIsADeviceOrAFifo)
{
    writeBytes(path(u"kept.ini"_s), NewText);
    EXPECT_EQ(readFileToUpdate(path(u"kept.ini"_s)).value(), NewText);
    // A missing file is a success, not an error.
    EXPECT_TRUE(readFileToUpdate(path(u"missing.ini"_s)));
    // None of these may block or read without end.
    test::Fifo fifo(folder.path(), u"fifo"_s);
    ASSERT_FALSE(fifo.path().isEmpty());
    // The FIFO has no writer; each of these must come back as a success with empty text.
    for (const QString& special : {fifo.path(), u"/dev/zero"_s, u"/dev/null"_s}) {
        const FileText read = readFileToUpdate(special);
        ASSERT_TRUE(read) << text(special);
        EXPECT_TRUE(read->isEmpty()) << text(special);
    }
}

}  // namespace
}  // namespace tessaly

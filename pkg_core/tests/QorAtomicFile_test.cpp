/*
 * Checks that a write replaces a file completely or leaves the old one as it was. The tests write
 * into temporary folders, then look at the content, the permissions and the folder listing, where
 * a leftover temporary file would show. Failures are produced by a replaced write function and by
 * a path that cannot exist.
 */
#include "qor/core/QorAtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace qor;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(QorAtomicFile, ReplacesTheFileWholeForItsOwnerAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.txt"));
    QorAtomicFile::write(path, "a longer first content\n");
    // The second content is shorter on purpose: overwriting in place without truncating would
    // leave the tail of the first.
    QorAtomicFile::write(path, "short\n");
    EXPECT_EQ(contentOf(path), "short\n");
    // Qt reports the owner's rights and the current user's rights as separate flags; as the test
    // owns the file, mode 0600 sets both pairs.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("state.txt")});
}

TEST(QorAtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne)
{
    const QByteArray content(40000, 'x');
    // Nothing written, part of it, and all but the last byte: the last is where a buffered
    // writer would only find out at its flush.
    for (const std::size_t written : {std::size_t(0), std::size_t(4096), std::size_t(content.size() - 1)}) {
        SCOPED_TRACE(written);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bookings.json"));
        QorAtomicFile::write(path, "old\n");
        {
            // The failing function is in force only within this block, so the write after it, to
            // the same path, goes through.
            const QorAtomicFile::ScopedWriteFunction full(QorAtomicFile::failingAfter(written, ENOSPC));
            try {
                QorAtomicFile::write(path, content);
                // Reached only if write returned normally; without it a missing exception would
                // pass unnoticed.
                ADD_FAILURE() << "the write did not fail";
            } catch (const QorFileError& error) {
                EXPECT_TRUE(error.diskFull());
                EXPECT_EQ(error.path(), path);
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path));
            }
        }
        EXPECT_EQ(contentOf(path), "old\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("bookings.json")});
        QorAtomicFile::write(path, content);
        EXPECT_EQ(contentOf(path), content);
    }
}

TEST(QorAtomicFile, AFolderThatIsAFileFailsWithItsPath)
{
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("worklogs"));
    QorAtomicFile::write(blocker, "not a folder\n");
    // A regular file stands where a folder is needed, which the system reports as ENOTDIR. The
    // error must name the requested path, not the blocking file.
    const QString path = blocker + QStringLiteral("/state.txt");
    try {
        QorAtomicFile::write(path, "state:0\n");
        ADD_FAILURE() << "the write did not fail";
    } catch (const QorFileError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(error.errorNumber(), ENOTDIR);
    }
    EXPECT_EQ(contentOf(blocker), "not a folder\n");
}

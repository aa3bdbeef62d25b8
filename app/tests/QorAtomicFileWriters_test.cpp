/*
 * Runs three file writers through the same failure: a small write, a larger one that runs out of
 * disk space, and the larger one again with space restored. A write function swapped in for a
 * limited scope makes the failure, so no real disk has to be full. Each writer is wrapped in a
 * function taking a path and a size, which lets one loop serve them all.
 */
#include "qor/app/WorkStateFile.h"
#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"
#include "qor/multipress/MultipressBookingJournal.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace qor;
using namespace std::chrono_literals;

namespace {

// One of the files the tracker replaces whole: a write of a small and of a larger content.
struct WriterCase
{
    const char* name;
    QString fileName;
    std::function<void(const QString& path, int size)> write;
};

// A file that cannot be opened reads as empty, which is why the test first asserts that the old
// content is not empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entries differ in time and in one number, so a higher count gives a longer journal.
std::vector<MultipressBooking> bookings(int count)
{
    std::vector<MultipressBooking> list;
    for (int n = 0; n < count; ++n)
        list.push_back(MultipressBooking{MultipressBooking::Transition::pause, QorInstant(n * 1s), 7, 42 + n,
                                         std::nullopt, std::nullopt});
    return list;
}

} // namespace

// The state file, the bookings journal and the preferences each keep their old content when the
// disk fills up during a write, and take the new one once there is room again.
TEST(QorAtomicFileWriters, AFullDiskKeepsEveryOldFile)
{
    const std::vector<WriterCase> cases = {
        {"state file", QStringLiteral("state.txt"),
         [](const QString& path, int size) {
             WorkStateFile(path).write({WorkState::paused, size * 1s, size * 1s, std::nullopt,
                                        QString(size, u'x'), QStringLiteral("2026-02-17")});
         }},
        {"bookings journal", QStringLiteral("bookings.json"),
         [](const QString& path, int size) {
             // Size 5 gives one booking and size 1000 gives eleven.
             MultipressBookingJournal(path).write(bookings(size / 100 + 1));
         }},
        {"preferences", QStringLiteral("preferences.json"),
         [](const QString& path, int size) {
             // The preference is stored asynchronously; waiting here brings its failure to the
             // caller as an exception, as with the other two.
             waitForResult(
                 QorKeyValueStore(path).setString(QStringLiteral("window.dx"), QString(size, u'1')));
         }},
    };
    for (const WriterCase& writer : cases) {
        // Once with nothing written at all, and once with a partial write of ten bytes.
        for (const std::size_t written : {std::size_t(0), std::size_t(10)}) {
            SCOPED_TRACE(testing::Message() << writer.name << " failing after " << written << " bytes");
            QTemporaryDir folder;
            const QString path = folder.filePath(writer.fileName);
            writer.write(path, 5);
            const QByteArray old = contentOf(path);
            ASSERT_FALSE(old.isEmpty());
            {
                // The failing function is in force until the end of this block, so the last write
                // below goes through the normal one.
                const QorAtomicFile::ScopedWriteFunction full(QorAtomicFile::failingAfter(written, ENOSPC));
                EXPECT_THROW(writer.write(path, 1000), QorFileError);
            }
            EXPECT_EQ(contentOf(path), old);
            writer.write(path, 1000);
            EXPECT_GT(contentOf(path).size(), old.size());
        }
    }
}

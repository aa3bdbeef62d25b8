/*
 * Simulates a full disk and follows one value from the failed write through memory to the file.
 */
#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorFileProblems.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace qor {

// A value whose write failed is not lost: it is read back from memory, reported, and written
// with the others once the disk takes it.
TEST(QorKeyValueStore, AValueThatCouldNotBeWrittenIsKeptAndWrittenLater)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("preferences.json"));
    const QorKeyValueStore store(path);
    // Written before the failure, so the document kept later has to contain both keys.
    waitForResult(store.setInt(QStringLiteral("employeeId"), 7));
    {
        // Makes writes fail with ENOSPC until the end of the block; after that they work again.
        const QorAtomicFile::ScopedWriteFunction full(QorAtomicFile::failingAfter(0, ENOSPC));
        EXPECT_THROW(waitForResult(store.setInt(QStringLiteral("operationId"), 5)), QorFileError);
        EXPECT_TRUE(QorFileProblems::instance().has(QorFileProblems::File::preferences));
        // This try fails too, but retryUnsaved swallows the exception and the problem stays
        // reported.
        QorKeyValueStore::retryUnsaved();
        EXPECT_TRUE(QorFileProblems::instance().has(QorFileProblems::File::preferences));
    }
    EXPECT_EQ(waitForResult(store.getInt(QStringLiteral("operationId"))), 5);
    // A new handle sees the kept document as well, since it is held per path and not per handle.
    EXPECT_EQ(waitForResult(QorKeyValueStore(path).getInt(QStringLiteral("employeeId"))), 7);

    QorKeyValueStore::retryUnsaved();
    EXPECT_FALSE(QorFileProblems::instance().has(QorFileProblems::File::preferences));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("\"operationId\": 5")) << written.toStdString();
    EXPECT_TRUE(written.contains("\"employeeId\": 7")) << written.toStdString();
}

} // namespace qor

#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorTime.h"
#include "qor/core/QorWaitFor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {

// Its own process: the folder resolution runs once per process, and this test needs the first.
// A mended fault: the resolution fails without ~/Documents, yet the timer needs only the home.
TEST(WorkTimeTrackerHome, aHomeWithoutDocumentsStillKeepsTheLogAndTheState)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    ASSERT_FALSE(QDir(home.path() + QStringLiteral("/Documents")).exists());

    const QorInstant now = fromLocalDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    WorkTimeTracker tracker([now] { return now; });
    waitForResult(tracker.start()); // nothing selected: no connector call

    const QDir worklogs(home.path() + QStringLiteral("/worklogs"));
    EXPECT_TRUE(worklogs.exists(QStringLiteral("state.txt")));
    const QStringList logs = worklogs.entryList({QStringLiteral("worklog_*.txt")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(worklogs.filePath(logs.front()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("START"));
    tracker.dispose();
}

} // namespace qor

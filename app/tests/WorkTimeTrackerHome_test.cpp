#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorTime.h"
#include "qor/core/QorWaitFor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {

// Its own process: the home folder is resolved once per process, and this test needs the first.
// A home with nothing in it is enough: no ~/Documents or ~/Downloads, and no ~/.fonts made.
TEST(WorkTimeTrackerHome, aBareHomeKeepsTheLogAndTheStateAndGainsNoOtherFolder)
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
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("worklogs")}));
}

} // namespace qor

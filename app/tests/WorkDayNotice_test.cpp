/*
 * Checks when the notice about a completed work day is sent, and that it is sent once per day even
 * across restarts. The tests set the clock by hand, run the tracker's transitions and fire its
 * timer themselves, then look at what a recording notifier received. Two things survive a
 * relaunch: the state file with the time worked, and the preferences with the day last told. The
 * work day is 07:42, so a start at 08:00 reaches it at 15:42.
 */
#include "qor/app/DesktopNotifier.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/WorkDayNotice.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"
#include "support/Instants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using qor::test::at;
using namespace std::chrono_literals;

namespace {

// Keeps what would have been shown on the desktop, one "summary | body" string per message.
class RecordingNotifier : public DesktopNotifier
{
public:
    void notify(const QString& summary, const QString& body) override
    {
        sent << summary + QStringLiteral(" | ") + body;
    }
    // A question is recorded like a plain message and its answers are dropped, so it would show up
    // in the count too.
    void ask(const QString& summary, const QString& body, std::vector<Answer>) override
    {
        notify(summary, body);
    }
    void withdrawQuestion() override {}

    QStringList sent;
};

const QDate kDay(2026, 3, 2);

// The timer alone (no connector) with the notice over it, in a folder of its own; launch()
// starts the application again over the same state file and preferences.
class WorkDayNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        launch();
    }

    void TearDown() override { quit(); }

    // The previous notice and tracker are shut down before new ones read the same files. On the
    // first call there is nothing to shut down.
    void launch()
    {
        quit();
        _tracker = std::make_unique<WorkTimeTracker>(
            [this] { return now; }, []() -> MultipressServer { throw std::runtime_error("no connector"); },
            [this] { return home.path(); }, test::followingClocks(now));
        try {
            _tracker->initialize();
        } catch (const std::runtime_error&) {
            // Without a connector the state file is read all the same.
        }
        // Built after initialize(), so overtime read from the state file is already known when the
        // notice starts to follow the tracker.
        _notice = std::make_unique<WorkDayNotice>(
            *_tracker, notifier, [this] { return now; }, store);
    }

    WorkTimeTracker& tracker() { return *_tracker; }

    // The clock is set before the transition starts: it reads the time at once.
    void run(QCoro::Task<> (WorkTimeTracker::*transition)(), QTime time)
    {
        now = at(day, time);
        waitForResult((*_tracker.*transition)());
    }

    // Stands in for the timer firing at the given time, so no real time has to pass. A timer must
    // exist, which is asserted.
    void tickAt(QTime time)
    {
        now = at(day, time);
        ASSERT_NE(_tracker->timer(), nullptr);
        QMetaObject::invokeMethod(_tracker->timer(), "timeout");
        // Work queued by the tick is delivered here, before the test looks at the notifier.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir home;
    // Initialized from home, so it has to be declared after it. The same store serves each launch
    // within a test.
    QorKeyValueStore store{home.filePath(QStringLiteral("preferences.json"))};
    RecordingNotifier notifier;
    QDate day = kDay;
    QorInstant now = at(kDay, QTime(8, 0));

private:
    // The notice refers to the tracker and goes first; the tracker is disposed before it is
    // destroyed.
    void quit()
    {
        _notice.reset();
        if (_tracker)
            _tracker->dispose();
        _tracker.reset();
    }

    std::unique_ptr<WorkTimeTracker> _tracker;
    std::unique_ptr<WorkDayNotice> _notice;
};

TEST_F(WorkDayNoticeTest, TellsOnceWhenTheRunningTimerPassesTheWorkDay)
{
    run(&WorkTimeTracker::start, QTime(8, 0));
    tickAt(QTime(15, 42));
    EXPECT_TRUE(notifier.sent.isEmpty()) << "exactly the work day is no overtime yet";

    // 07:42:01 worked is the first second beyond the work day.
    tickAt(QTime(15, 42, 1));
    EXPECT_EQ(notifier.sent, QStringList{QStringLiteral(
                                 "Work day complete | Time worked: 07:42. Overtime counts from now.")});
    EXPECT_EQ(waitForResult(store.getString(WorkDayNotice::kNotifiedKey)), QStringLiteral("2026-03-02"));

    // Later ticks, a pause and a second work period of the same day stay quiet.
    tickAt(QTime(15, 50));
    run(&WorkTimeTracker::pause, QTime(16, 0));
    run(&WorkTimeTracker::resume, QTime(16, 10));
    tickAt(QTime(16, 11));
    run(&WorkTimeTracker::reset, QTime(16, 12));
    run(&WorkTimeTracker::start, QTime(16, 12));
    // The second period began at 16:12 and reaches 07:42 at 23:54, so this tick crosses the limit
    // again on a day already told.
    tickAt(QTime(23, 54, 1));
    EXPECT_TRUE(tracker().overtimeReached.value());
    EXPECT_EQ(notifier.sent.size(), 1);
}

TEST_F(WorkDayNoticeTest, StaysQuietAfterARestartOnTheSameDayAndTellsAgainOnTheNextDay)
{
    run(&WorkTimeTracker::start, QTime(8, 0));
    // Saved 10 s short of the work day, crossed after that save.
    run(&WorkTimeTracker::pause, QTime(15, 41, 50));
    run(&WorkTimeTracker::resume, QTime(15, 41, 50));
    tickAt(QTime(15, 42, 1));
    ASSERT_EQ(notifier.sent.size(), 1);

    now = at(day, QTime(15, 45));
    launch();
    // The restart falls back to the last save, 07:41:50 and paused, so the limit can be crossed a
    // second time.
    ASSERT_EQ(tracker().state.value(), WorkState::paused);
    ASSERT_FALSE(tracker().overtimeReached.value());
    run(&WorkTimeTracker::resume, QTime(15, 45));
    // Eleven seconds on top of 07:41:50 make 07:42:01.
    tickAt(QTime(15, 45, 11));
    EXPECT_TRUE(tracker().overtimeReached.value());
    EXPECT_EQ(notifier.sent.size(), 1) << "the preferences remember the day";

    day = kDay.addDays(1);
    now = at(day, QTime(8, 0));
    launch();
    run(&WorkTimeTracker::start, QTime(8, 0));
    tickAt(QTime(15, 42, 1));
    // The stored day is 2 March and the clock says 3 March, so the notice is sent again and the
    // stored day moves on.
    EXPECT_EQ(notifier.sent.size(), 2);
    EXPECT_EQ(waitForResult(store.getString(WorkDayNotice::kNotifiedKey)), QStringLiteral("2026-03-03"));
}

TEST_F(WorkDayNoticeTest, OvertimeReadFromTheStateFileIsNoCrossing)
{
    run(&WorkTimeTracker::start, QTime(8, 0));
    // Eight hours are saved here, 18 minutes past the work day.
    run(&WorkTimeTracker::pause, QTime(16, 0)); // saved in overtime, never ticked past the work day

    now = at(day, QTime(16, 30));
    launch();
    ASSERT_TRUE(tracker().overtimeReached.value());
    run(&WorkTimeTracker::resume, QTime(16, 30));
    // Overtime was already reached at launch, so this tick brings no change from below the limit
    // to above it, and nothing is sent.
    tickAt(QTime(16, 31));
    EXPECT_TRUE(notifier.sent.isEmpty());
}

TEST_F(WorkDayNoticeTest, SpeaksTheApplicationsLanguage)
{
    // Installed while it is held, as the frame holds it.
    const std::any dutch = QorAppBinding::translations()->load(QLocale(QLocale::Dutch, QLocale::Netherlands));
    run(&WorkTimeTracker::start, QTime(8, 0));
    tickAt(QTime(16, 0, 30)); // a late first tick tells the time actually worked
    // 8:00:30 worked is told as 08:00, without the seconds.
    EXPECT_EQ(notifier.sent,
              QStringList{QStringLiteral(
                  "Werkdag voltooid | Gewerkte tijd: 08:00. Vanaf nu telt het als overwerk.")});
}

TEST_F(WorkDayNoticeTest, AnUnreadablePreferenceStillTells)
{
    // The key normally holds a date as text; a number in its place makes reading it as text fail.
    waitForResult(store.setInt(WorkDayNotice::kNotifiedKey, 20260302));
    run(&WorkTimeTracker::start, QTime(8, 0));
    // Capture covers the tick alone, as the failed read is reported on standard output while the
    // message is still sent.
    testing::internal::CaptureStdout();
    tickAt(QTime(15, 42, 1));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(notifier.sent.size(), 1);
    EXPECT_NE(printed.find("Work day notice: "), std::string::npos) << printed;
}

} // namespace

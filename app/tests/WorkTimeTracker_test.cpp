/*
 * Drives a work-time tracker through starts, pauses, resumes, resets and restarts, and checks its
 * properties, its state file, the daily logs and the requests it makes. The fixture supplies a
 * test clock, a temporary home folder and a loopback connector, which the tracker reaches through
 * callbacks, so a test changes its surroundings by assigning to the fixture's fields. A test moves
 * the clock itself, sends the timer's tick by hand and waits for the coroutines. Files, clock and
 * home folder have to be in place before a tracker is built, because its initialisation loads and
 * settles the saved state.
 */
#include "LoopbackMultipress.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorLogger.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/multipress/MultipressDates.h"
#include "support/Instants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <qcoro/qcorotask.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

using namespace qor;
using qor::test::at;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

// Employee 12, whose operation 5 is "Imposition".
const QByteArray kFixture = R"({
  "employees": [{"employee_number": 12, "name": "Ann", "department": "Prepress"}],
  "operations": {"12": [{"operation_number": 5, "operation": "Imposition"}]}
})";
// Worksheets are read, opened and closed on this one route, and only the HTTP method tells the
// requests apart: GET looks for worksheets, PUT opens one and POST closes one.
const QString kSheets = QStringLiteral("/connector/employees/handleWorkSheets");

// Runs the task to its end; true when it failed.
bool fails(QCoro::Task<> task)
{
    bool failed = false;
    // Awaiting the task inside a coroutine brings its failure out as an exception that can be
    // caught here, while waitFor runs the event loop until the coroutine ends. The lambda captures
    // by reference, which holds because its closure is a temporary that lives until the whole
    // statement, and so waitFor, is done.
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception&) {
            failed = true;
        }
    }());
    return failed;
}

// A FIFO in place of a file. Should one who opens it block, waiting for the other end, the FIFO
// is opened from here now and then and blocked() says so, so that the test fails, not hangs.
class PlantedFifo
{
public:
    // The name is kept in its encoded form as a member, since mkfifo here and open in the thread
    // both need a C string. The thread starts in the body, when the mutex, the condition variable
    // and the flags it uses have been initialised.
    explicit PlantedFifo(const QString& path) : _path(QFile::encodeName(path))
    {
        EXPECT_EQ(::mkfifo(_path.constData(), 0600), 0);
        _rescuer = std::thread([this] {
            std::unique_lock lock(_mutex);
            // wait_for gives back the predicate's value, so false means that five seconds went by
            // without a call of blocked(). The loop goes on after that, as a second open of the
            // same FIFO could wait again. The limit counts from construction: a case has to reach
            // blocked() within five seconds, or it is reported as blocked even if no open was
            // waiting.
            while (!_ended.wait_for(lock, 5s, [this] { return _done; })) {
                _blocked = true;
                // On Linux, opening a FIFO for reading and writing at once succeeds without a
                // partner and supplies the missing end, which releases an opener that waits for a
                // reader or a writer. Closing it right away gives a released reader an end of file
                // instead of a new wait.
                const int descriptor = ::open(_path.constData(), O_RDWR | O_NONBLOCK);
                if (descriptor >= 0)
                    ::close(descriptor);
            }
        });
    }

    // Joins the thread if the test has not done so: a std::thread destroyed while it is still
    // joinable ends the whole process.
    ~PlantedFifo() { blocked(); }

    // Ends the watch and reports its result. The first call sets the flag, wakes the thread and
    // joins it; later calls, the destructor's among them, find nothing to join and give the same
    // answer. After the join _blocked can be read without the lock, as the thread that wrote it is
    // gone.
    bool blocked()
    {
        if (_rescuer.joinable()) {
            {
                // The flag changes under the lock so that the change cannot fall between the
                // thread's check of the predicate and its going to sleep. The notification would
                // then be lost, and the thread would sleep out its five seconds and report a
                // block.
                const std::lock_guard lock(_mutex);
                _done = true;
            }
            _ended.notify_one();
            _rescuer.join();
        }
        return _blocked;
    }

private:
    QByteArray _path;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    bool _blocked = false;
    std::thread _rescuer;
};

// The day on which the fixture's clock starts. Dates written as text in the tests, such as
// 2026-02-17 in log names and state files, have to agree with it.
const QDate kDay(2026, 2, 17);

class WorkTimeTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a home folder or a listening connector the later checks would fail for reasons
        // that have nothing to do with the tracker, so the test stops here.
        ASSERT_TRUE(home.isValid());
        ASSERT_NE(connector.port, 0);
    }

    void TearDown() override
    {
        // Disposes the last tracker while the clock, the home path and the connector that its
        // callbacks read still exist.
        if (_tracker)
            _tracker->dispose();
    }

    // The requests since the last call, as "GET worksheets, PUT".
    std::string takeRequests()
    {
        static const std::map<QString, QString> names{
            {QStringLiteral("GET /connector/employees/getEmployeesList"), QStringLiteral("GET list")},
            {QStringLiteral("GET /connector/employees/getEmployeeInfo"), QStringLiteral("GET info")},
            {QStringLiteral("GET ") + kSheets, QStringLiteral("GET worksheets")},
            {QStringLiteral("PUT ") + kSheets, QStringLiteral("PUT")},
            {QStringLiteral("POST ") + kSheets, QStringLiteral("POST")}};
        QStringList taken;
        // _taken is an index into the connector's growing list, so a request is reported by one
        // call only. A route without a short name is kept in full, which makes an unexpected
        // request show up in the comparison instead of being dropped.
        for (; _taken < connector.seen().size(); ++_taken) {
            const QString route = connector.seen()[_taken].route();
            taken << (names.count(route) ? names.at(route) : route);
        }
        return taken.join(QStringLiteral(", ")).toStdString();
    }

    // The days whose worksheets were asked for, in order.
    QStringList askedDays() const
    {
        // Covers the connector's whole list, whatever takeRequests() has taken from it. A test
        // that wants only later requests notes the size first and indexes from there, as the night
        // shift test does.
        QStringList days;
        for (const auto& request : connector.seen()) {
            if (request.route() == QStringLiteral("GET ") + kSheets)
                days << QUrlQuery(QString::fromUtf8(request.query))
                            .queryItemValue(QStringLiteral("date"), QUrl::FullyDecoded);
        }
        return days;
    }

    // Worksheet requests fail with 500 while `failing`; the others are answered.
    void failWorksheets(bool failing)
    {
        // The three methods are set together, so that neither the look for a worksheet nor the
        // booking itself gets through.
        for (const char* method : {"GET ", "PUT ", "POST "})
            connector.setBehaviour(QLatin1String(method) + kSheets, {.failStatus = failing ? 500 : 0});
    }

    // The tracker, initialised, with employee 12 and operation 5 chosen and their operations
    // loaded; the requests of that set-up are dropped.
    WorkTimeTracker& tracker(qint64 operationId = 5)
    {
        // An earlier tracker is disposed before it is replaced, so that it no longer works on the
        // same home folder. The replacement destroys it, so a reference from a previous call must
        // not be used again.
        if (_tracker)
            _tracker->dispose();
        // The wall clock is now plus wallShift, while followingClocks gets now and slept without
        // the shift, which lets a test move the wall clock alone. The lambdas read the fixture's
        // fields at the time of the call, so a later assignment takes effect on a tracker that is
        // already running.
        _tracker = std::make_unique<WorkTimeTracker>(
            [this] { return now + wallShift; }, [this] { return connector.server(); },
            [this] { return homePath; }, test::followingClocks(now, slept));
        // This loads the state file and may mend or settle it, so files, now and homePath have to
        // be set before tracker() is called. The employee and the operation are chosen afterwards;
        // with an operation of 0 the tracker makes no worksheet requests.
        _tracker->initialize();
        _tracker->selectedEmployeeId.setValue(12);
        _tracker->selectedOperationId.setValue(operationId);
        QCoro::waitFor(_tracker->loadOperations());
        takeRequests();
        return *_tracker;
    }

    // One tick of the timer at the given time.
    void tickAt(QorInstant instant)
    {
        // The clock moves first, since the tick works out the elapsed time from it.
        now = instant;
        ASSERT_NE(_tracker->timer(), nullptr);
        // Emitting timeout by name replaces a second of real waiting. The tick's work is posted
        // and not done within the emit, so the posted events are delivered before the helper
        // returns; otherwise the checks after a tick would still see the values of the one before.
        QMetaObject::invokeMethod(_tracker->timer(), "timeout");
        QCoreApplication::sendPostedEvents();
    }

    // The reference is to the tracker that the fixture owns, so it holds until the next call of
    // tracker().
    struct Worked
    {
        WorkTimeTracker& tracker;
        QString printed;
    };

    // Sets the tracker up, starts it, runs 5 s and pauses it; what it printed meanwhile.
    Worked workFiveSeconds()
    {
        // The capture begins before the tracker is built, so that messages of the load are
        // included with those of the start, the tick and the pause.
        testing::internal::CaptureStdout();
        WorkTimeTracker& t = tracker();
        QCoro::waitFor(t.start());
        tickAt(now + 5s);
        QCoro::waitFor(t.pause());
        return {t, QString::fromStdString(testing::internal::GetCapturedStdout())};
    }

    QString worklogs() const { return homePath + QStringLiteral("/worklogs"); }
    QString stateFile() const { return worklogs() + QStringLiteral("/state.txt"); }

    QString read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
    }

    // A state file last saved at `saved`, the test clock's now unless given.
    void writeState(const QByteArray& content, std::optional<QorInstant> saved = std::nullopt)
    {
        QDir().mkpath(worklogs());
        QFile file(stateFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The time is set through a second opening, after the content has been written and closed,
        // so that a late flush cannot replace it with the real time. ReadWrite leaves the content
        // in place, where WriteOnly would empty the file. The time matters because the load takes
        // it as the moment of the last save, for example to stamp the pause of a timer that still
        // ran.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(toLocalDateTime(saved.value_or(now)), QFileDevice::FileModificationTime));
    }

    QTemporaryDir home;
    // Has to come after home, because members are initialised in the order of their declaration.
    // Tests point it at another folder to give a case a clean start.
    QString homePath = home.path();
    // The real time; the wall clock is off by wallShift, and the computer has slept for `slept`.
    QorInstant now = at(kDay, QTime(8, 0, 5));
    std::chrono::microseconds wallShift{0};
    std::chrono::microseconds slept{0};
    test::LoopbackMultipress connector{kFixture};

private:
    // Declared after the fields that its callbacks read, so it is destroyed before them.
    std::unique_ptr<WorkTimeTracker> _tracker;
    size_t _taken = 0;
};

// Walks through one period: 10 s of work, 5 s of pause, 5 s of work, then a reset. The clock
// stands at 08:00:05 at the start, so the log ends with a STOP at 08:00:25.
TEST_F(WorkTimeTrackerTest, RunsPausesAndResumesAgainstTheClock)
{
    WorkTimeTracker& t = tracker();
    const QorInstant start = now;
    QCoro::waitFor(t.start());
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_EQ(t.sessionDate(), QStringLiteral("2026-02-17"));
    EXPECT_EQ(t.sessionStartTime(), QStringLiteral("2026-02-17 08:00:05"));
    ASSERT_NE(t.timer(), nullptr);
    EXPECT_EQ(t.timer()->interval(), 1000);
    // A start first looks for worksheets that are already there and then opens one. A pause looks
    // again and closes it with a POST, and a resume opens a new one.
    EXPECT_EQ(takeRequests(), "GET worksheets, PUT");

    // Elapsed time comes from the clock, not from counting ticks: a late tick catches up.
    tickAt(start + 1s);
    tickAt(start + 3s + 250ms);
    EXPECT_EQ(t.elapsedTime.value(), 3250ms);
    // 27720 s is the work day, 7 h 42 min. The tick at 3.25 s leaves 27716.75 s, so fractions of a
    // second are kept in memory, while the state file holds whole seconds.
    EXPECT_EQ(t.remainingTime.value(), 27720s - 3250ms);

    now = start + 10s;
    QCoro::waitFor(t.pause());
    EXPECT_EQ(t.state.value(), WorkState::paused);
    EXPECT_EQ(t.elapsedTime.value(), 10s);
    EXPECT_EQ(t.accumulatedTime(), 10s);
    EXPECT_EQ(t.timer(), nullptr);
    EXPECT_FALSE(t.startTime().has_value());
    EXPECT_EQ(t.pauseTime(), now);
    EXPECT_EQ(takeRequests(), "GET worksheets, POST");
    // State code 2 is paused, 1 is running and 0 is idle. The paused file has a pauseTime and no
    // startTime, the running one below the reverse. Both are written as milliseconds since the
    // epoch, unlike the session's start, which is local time as text.
    EXPECT_EQ(read(stateFile()),
              QStringLiteral("state:2\nelapsedTimeSeconds:10\naccumulatedTime:10\n"
                             "sessionStartTime:2026-02-17 08:00:05\nsessionDate:2026-02-17\npauseTime:%1\n")
                  .arg(QDateTime(kDay, QTime(8, 0, 15)).toMSecsSinceEpoch()));

    now = start + 15s;
    QCoro::waitFor(t.resume());
    EXPECT_EQ(takeRequests(), "GET worksheets, PUT");
    tickAt(start + 16s);
    tickAt(start + 17s);
    // 10 s from before the pause plus 2 s since the resume at 15 s; the 5 s in between are not
    // counted.
    EXPECT_EQ(t.elapsedTime.value(), 12s);
    // The file still says 10 s although 12 s have been worked: the ticks came at 08:00:21 and
    // 08:00:22, which are not saving seconds, so the content is what the resume wrote.
    EXPECT_EQ(read(stateFile()), QStringLiteral("state:1\nelapsedTimeSeconds:10\naccumulatedTime:10\n"
                                                "startTime:%1\nsessionStartTime:2026-02-17 08:00:05\n"
                                                "sessionDate:2026-02-17\n")
                                     .arg(QDateTime(kDay, QTime(8, 0, 20)).toMSecsSinceEpoch()));

    now = start + 20s;
    QCoro::waitFor(t.reset());
    EXPECT_EQ(t.state.value(), WorkState::idle);
    EXPECT_EQ(t.elapsedTime.value(), 0s);
    EXPECT_EQ(t.remainingTime.value(), 27720s);
    EXPECT_EQ(t.timer(), nullptr);
    EXPECT_FALSE(t.sessionDate().has_value());
    // A reset removes the state file, while the log of the day stays.
    EXPECT_FALSE(QFile::exists(stateFile()));
    EXPECT_EQ(takeRequests(), "GET worksheets, POST");
    EXPECT_EQ(
        read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")),
        QStringLiteral("START: 2026-02-17 08:00:05\nPAUSE: 2026-02-17 08:00:15\nRESUME: 2026-02-17 08:00:20\n"
                       "STOP: 2026-02-17 08:00:25\n"));
}

// The clock's seconds decide, not the time worked: 08:00:10 is 5 s into the run and saves, while
// 08:00:25 is 20 s into it and does not. The fraction is ignored, so 08:00:10.900 saves a second
// time within the same second, and 08:00:09.999 is not rounded up to a saving one.
TEST_F(WorkTimeTrackerTest, SavesOnTicksOfWholeTenSeconds)
{
    WorkTimeTracker& t = tracker();
    QCoro::waitFor(t.start());
    const struct
    {
        QTime time;
        bool saves;
    } ticks[] = {{QTime(8, 0, 6), false},      {QTime(8, 0, 9, 999), false}, {QTime(8, 0, 10), true},
                 {QTime(8, 0, 10, 900), true}, {QTime(8, 0, 25), false},     {QTime(8, 0, 50), true},
                 {QTime(8, 1, 0), true},       {QTime(8, 1, 1), false}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.time.toString().toStdString());
        // Removed before each tick, as otherwise the file written by the start or by an earlier
        // tick would pass for a save of this one.
        QFile::remove(stateFile());
        tickAt(at(kDay, tick.time));
        EXPECT_EQ(QFile::exists(stateFile()), tick.saves);
    }
}

// Overtime begins strictly past the work day: at exactly 27720 s nothing remains and the flag is
// still off, one microsecond later it is on. From then on it outlasts a pause and a resume, and a
// new start clears it.
TEST_F(WorkTimeTrackerTest, OvertimeStartsOnTheTickPastTheWorkDayAndLastsUntilReset)
{
    WorkTimeTracker& t = tracker();
    const QorInstant start = now;
    QCoro::waitFor(t.start());
    tickAt(start + 27720s);
    EXPECT_EQ(t.remainingTime.value(), 0s);
    EXPECT_FALSE(t.overtimeReached.value());
    tickAt(start + 27720s + 1us);
    EXPECT_EQ(t.remainingTime.value(), -1us);
    EXPECT_TRUE(t.overtimeReached.value());

    now = start + 27800s;
    QCoro::waitFor(t.pause());
    EXPECT_TRUE(t.overtimeReached.value());
    EXPECT_EQ(t.remainingTime.value(), -1us) << "a pause keeps the values of the last tick";
    QCoro::waitFor(t.resume());
    EXPECT_TRUE(t.overtimeReached.value());

    // Starting over while running opens a new work period from zero.
    QCoro::waitFor(t.start());
    EXPECT_FALSE(t.overtimeReached.value());
    EXPECT_EQ(t.elapsedTime.value(), 0s);
    EXPECT_EQ(t.remainingTime.value(), 27720s);
}

// The clock stands still throughout, so the log lines share one stamp, and only their number and
// order tell which of the calls were accepted.
TEST_F(WorkTimeTrackerTest, TransitionsOutOfTurnDoNothingButResetAndStart)
{
    WorkTimeTracker& t = tracker();
    const QString log = worklogs() + QStringLiteral("/worklog_2026-02-17.txt");

    QCoro::waitFor(t.pause());
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::idle);
    EXPECT_EQ(read(log), QStringLiteral("<none>"));
    EXPECT_TRUE(takeRequests().empty());

    QCoro::waitFor(t.start());
    takeRequests();
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_TRUE(takeRequests().empty());

    QCoro::waitFor(t.reset());
    QCoro::waitFor(t.pause());
    // A reset while idle still logs and asks the connector; no sheet is open, so nothing is closed.
    QCoro::waitFor(t.reset());
    // The first GET and POST are the reset that closes the worksheet of the start. The pause
    // between the resets adds nothing, and the last GET is the second reset, which finds no open
    // worksheet and so sends no POST.
    EXPECT_EQ(takeRequests(), "GET worksheets, POST, GET worksheets");
    EXPECT_EQ(
        read(log),
        QStringLiteral("START: 2026-02-17 08:00:05\nSTOP: 2026-02-17 08:00:05\nSTOP: 2026-02-17 08:00:05\n"));
}

// An operation of 0 stands for none chosen. The whole round from start to reset then sends
// nothing, not even the look for an open worksheet.
TEST_F(WorkTimeTrackerTest, MakesNoConnectorCallsWithoutAnOperation)
{
    WorkTimeTracker& t = tracker(0);
    QCoro::waitFor(t.start());
    QCoro::waitFor(t.pause());
    QCoro::waitFor(t.resume());
    QCoro::waitFor(t.reset());
    EXPECT_TRUE(takeRequests().empty());
}

// State, timer and files have to be in place whatever becomes of the booking, so that work is
// still counted while the connector is down. A booking that fails is kept: the start and the pause
// leave two waiting.
TEST_F(WorkTimeTrackerTest, AFailedConnectorCallComesAfterTheLocalEffects)
{
    WorkTimeTracker& t = tracker();
    failWorksheets(true);
    EXPECT_FALSE(fails(t.start())) << "a failed booking is shown, not thrown";
    EXPECT_TRUE(t.bookingFailure.value());
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_NE(t.timer(), nullptr);
    EXPECT_TRUE(QFile::exists(stateFile()));

    now += 5s;
    EXPECT_FALSE(fails(t.pause()));
    EXPECT_EQ(t.waitingBookings(), 2u);
    EXPECT_EQ(t.state.value(), WorkState::paused);
    EXPECT_EQ(t.elapsedTime.value(), 5s);
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")),
              QStringLiteral("START: 2026-02-17 08:00:05\nPAUSE: 2026-02-17 08:00:10\n"));
}

// Reaches the start-up load that the tracker runs two seconds after it is set up.
class RestartedTracker : public WorkTimeTracker
{
public:
    using WorkTimeTracker::_loadEmployeeList;
    using WorkTimeTracker::WorkTimeTracker;
};

// The start is at 08:00:05 and the reset 90 s later, both against a failing connector. The restart
// comes an hour after that, so a worksheet stamped with the time of the resending would differ
// clearly from one with the booking's own times.
TEST_F(WorkTimeTrackerTest, FailedBookingsWaitInTheJournalAndGoFirstAtTheNextStartWithTheirOwnTimes)
{
    WorkTimeTracker& t = tracker();
    const QString journal = worklogs() + QStringLiteral("/bookings.json");
    failWorksheets(true);
    const QorInstant startedAt = now;
    QCoro::waitFor(t.start());
    now += 90s;
    QCoro::waitFor(t.reset());
    EXPECT_EQ(t.state.value(), WorkState::idle);
    EXPECT_EQ(t.waitingBookings(), 2u) << "a reset clears nothing that waits";
    ASSERT_TRUE(QFile::exists(journal));

    failWorksheets(false);
    takeRequests();
    now += 1h;
    // The choice as the earlier run stored it.
    QCoro::waitFor(QorPreferences::set(QStringLiteral("employeeId"), qint64(12)));
    // The second tracker is not built by tracker(), which would choose the employee and the
    // operation for it. It has to find both in the stored preferences.
    QCoro::waitFor(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
    RestartedTracker restarted([this] { return now; }, [this] { return connector.server(); },
                               [this] { return homePath; });
    // The initialisation finds the two bookings in the journal and leaves them waiting. The
    // start-up load, which the test runs itself instead of waiting for its delay, sends them.
    restarted.initialize();
    EXPECT_EQ(restarted.waitingBookings(), 2u);
    QCoro::waitFor(restarted._loadEmployeeList());

    // Then the list, the chosen employee's operations and a look for a left-over worksheet.
    EXPECT_EQ(
        takeRequests(),
        "GET worksheets, PUT, GET worksheets, POST, GET list, GET info, GET worksheets, GET worksheets");
    // One worksheet and not two: the PUT opened it with the start time, and the POST that followed
    // closed the same one with the stop time.
    ASSERT_EQ(connector.worksheets().size(), 1u);
    const Json& sheet = connector.worksheets()[0];
    EXPECT_EQ(sheet["start_time"], toMultipressTimestamp(startedAt));
    EXPECT_EQ(sheet["stop_time"], toMultipressTimestamp(startedAt + 90s));
    EXPECT_EQ(sheet["operation_ready"], true);
    // Once the last waiting booking has gone through, the journal file itself is removed.
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_FALSE(restarted.bookingFailure.value());
    restarted.dispose();
}

// The earlier run ended 55 s after its start, right after a save. The next run pauses the period
// at that save. Two hours later it can still be resumed; almost 25 hours later the period is over
// and the tracker is idle. Either way the worksheet is closed with the 55 s that were counted, not
// with the time up to the restart.
TEST_F(WorkTimeTrackerTest, ARunThatEndedWhileTheTimerRanIsPausedAtItsLastSaveInTheLogAndInMultipress)
{
    struct Case
    {
        const char* name;
        QorInstant restart;
        WorkState state;
        QByteArray log; // the log of the killed run
    };
    const QorInstant started = at(kDay, QTime(8, 0, 5));
    const QorInstant lastSaved = at(kDay, QTime(8, 1, 0));
    // The third row already has its PAUSE line, yet the expected log is the same for the three
    // rows: the load adds the line only where it is not there.
    const std::vector<Case> cases = {
        {"the same day", at(kDay, QTime(10, 0, 5)), WorkState::paused, "START: 2026-02-17 08:00:05\n"},
        {"the next day", at(kDay.addDays(1), QTime(9, 0, 0)), WorkState::idle,
         "START: 2026-02-17 08:00:05\n"},
        {"killed after logging a pause", at(kDay, QTime(10, 0, 5)), WorkState::paused,
         "START: 2026-02-17 08:00:05\nPAUSE: 2026-02-17 08:01:00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        now = c.restart;
        // Killed at about 08:01:00: the worksheet opened at the start is still open.
        QCoro::waitFor(QorPreferences::set(QStringLiteral("employeeId"), qint64(12)));
        QCoro::waitFor(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
        // The instant counts microseconds and the file milliseconds, hence the division by 1000.
        // The file's own time is given as 08:01:00, because now already stands at the restart and
        // would put the pause there.
        writeState("state:1\nelapsedTimeSeconds:55\naccumulatedTime:55\nstartTime:" +
                       QByteArray::number(qint64(started.time_since_epoch().count() / 1000)) +
                       "\nsessionStartTime:2026-02-17 08:00:05\nsessionDate:2026-02-17\n",
                   lastSaved);
        QDir().mkpath(worklogs());
        QFile log(worklogs() + QStringLiteral("/worklog_2026-02-17.txt"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(c.log);
        log.close();
        // The connector still holds the worksheet that the ended run opened; operation_ready false
        // marks it as not closed yet.
        connector.setWorksheets(Json::array({{{"id", "1"},
                                              {"date", "2026-02-17T08:00:05.000"},
                                              {"employee_number", 12},
                                              {"operation_number", 5},
                                              {"operation_ready", false},
                                              {"start_time", toMultipressTimestamp(started)}}}));
        takeRequests();

        RestartedTracker restarted([this] { return now; }, [this] { return connector.server(); },
                                   [this] { return homePath; }, test::followingClocks(now));
        restarted.initialize();
        EXPECT_EQ(restarted.state.value(), c.state);
        EXPECT_EQ(read(log.fileName()),
                  QStringLiteral("START: 2026-02-17 08:00:05\nPAUSE: 2026-02-17 08:01:00\n"));
        // Waiting runs the event loop, so the test does not depend on the booking being queued at
        // the moment the initialisation returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return restarted.waitingBookings() == 1; }));

        // Resumed before the start-up load: the worksheet left open is closed first, with the
        // time the timer counted, and the resume opens one of its own.
        if (c.state == WorkState::paused)
            QCoro::waitFor(restarted.resume());
        else
            QCoro::waitFor(restarted.start());
        // The first GET and the POST close the worksheet that was left open, and the requests
        // after them belong to the new one. The order keeps the new worksheet from being taken for
        // the old one.
        EXPECT_EQ(takeRequests(), "GET worksheets, POST, GET worksheets, GET info, PUT");
        ASSERT_EQ(connector.worksheets().size(), 2u);
        const Json& closed = connector.worksheets()[0];
        EXPECT_EQ(closed["stop_time"], toMultipressTimestamp(lastSaved));
        EXPECT_EQ(closed["operation_ready"], true);
        // The new worksheet begins at the restart, so the time between 08:01:00 and then is booked
        // nowhere.
        EXPECT_EQ(connector.worksheets()[1]["start_time"], toMultipressTimestamp(c.restart));
        EXPECT_EQ(restarted.waitingBookings(), 0u);

        // The start-up load leaves the resumed worksheet open.
        QCoro::waitFor(restarted._loadEmployeeList());
        EXPECT_EQ(takeRequests(), "GET list, GET info, GET worksheets");
        restarted.dispose();
    }
}

// The booked worksheet's length in milliseconds: its stop less its start.
qint64 bookedLength(const Json& sheet)
{
    // A worksheet without a stop time counts as stopped at 0, so one that is still open gives a
    // negative length and fails the comparison.
    return sheet.value("stop_time", qint64(0)) - sheet.value("start_time", qint64(0));
}

// The time worked is taken from clocks that a change of the wall clock does not touch, and the
// pause's stamp follows it. In the first case the wall clock shows 09:00:05 after two hours of
// work, yet the pause is stamped 10:00:05, the start plus 2 h.
TEST_F(WorkTimeTrackerTest, TimeWorkedIsMeasuredWhateverTheWallClockDoes)
{
    struct Case
    {
        const char* name;
        std::chrono::microseconds before;    // run before the clock is moved
        std::chrono::microseconds wallShift; // the move
        std::chrono::microseconds after;     // run after it
        const char* pause;                   // the pause's stamp in the log
    };
    const std::vector<Case> cases = {
        {"set back an hour after two", 2h, -1h, 0s, "PAUSE: 2026-02-17 10:00:05"},
        {"set back an hour on a fresh day", 1min, -1h, 0s, "PAUSE: 2026-02-17 08:01:05"},
        {"set forward an hour", 1h, 1h, 1h, "PAUSE: 2026-02-17 10:00:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        now = at(kDay, QTime(8, 0, 5));
        // The shift of the previous case is taken back before the tracker is built; left in place,
        // it would move the start of this one.
        wallShift = 0s;
        connector.setWorksheets(Json::array());
        WorkTimeTracker& t = tracker();
        QCoro::waitFor(t.start());
        tickAt(now + c.before);
        // Only the wall clock jumps here. In the third case it ends at 11:00:05 while the real
        // time is 10:00:05, and the elapsed time has to be 2 h, not 3 h.
        wallShift = c.wallShift;
        tickAt(now + c.after);
        EXPECT_EQ(t.elapsedTime.value(), c.before + c.after);
        EXPECT_EQ(t.remainingTime.value(), WorkTimeTracker::kWorkDay - c.before - c.after);
        QCoro::waitFor(t.pause());
        EXPECT_EQ(t.elapsedTime.value(), c.before + c.after);
        EXPECT_TRUE(
            read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")).contains(QLatin1String(c.pause)));
        EXPECT_TRUE(
            read(stateFile())
                .contains(
                    QStringLiteral("elapsedTimeSeconds:%1\n")
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(c.before + c.after).count())));
        ASSERT_EQ(connector.worksheets().size(), 1u);
        EXPECT_EQ(bookedLength(connector.worksheets()[0]),
                  std::chrono::duration_cast<std::chrono::milliseconds>(c.before + c.after).count());

        // A resume a minute later is stamped after the pause, even on a clock that is behind it.
        now += 1min;
        // In the first case the wall clock shows 09:01:05 at this point, almost an hour before the
        // pause's stamp of 10:00:05. Stamped from the wall clock, the RESUME would come before the
        // PAUSE and the log would no longer read in order.
        QCoro::waitFor(t.resume());
        const QString log = read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt"));
        // The stamp is the 19 characters after the label, and mid(7) below cuts the label, its
        // colon and the space from the expected line. Both stamps run from year to second with
        // fixed widths, so comparing them as text compares the times.
        const QString resumed = log.section(QStringLiteral("RESUME: "), 1).left(19);
        EXPECT_GT(resumed, QString::fromLatin1(c.pause).mid(7)) << log.toStdString();
    }
}

// In autumn the Amsterdam clock goes back from 03:00 to 02:00, so two hours after 01:30 it shows
// 02:30, one hour on. In spring it skips from 02:00 to 03:00 and shows 04:30, three hours on. The
// booked length has to be 7200000 ms in both, so it cannot be the difference of two clock
// readings.
TEST_F(WorkTimeTrackerTest, ABookedPeriodIsAsLongAsTheTimeWorkedAcrossSummerTime)
{
    // Kept to be put back at the end, as the variable belongs to the whole test process. A null
    // array means that it was not set, which differs from being empty and is restored by unsetting
    // it.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    ::tzset();
    // The starts are worked out only after the zone has been set, since the instant that belongs
    // to a local time such as 01:30 depends on it.
    const struct
    {
        const char* name;
        QorInstant start;
    } cases[] = {
        {"autumn: 01:30 summer time, two hours", at(QDate(2026, 10, 25), QTime(1, 30))},
        {"spring: 01:30 winter time, two hours", at(QDate(2026, 3, 29), QTime(1, 30))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        connector.setWorksheets(Json::array());
        now = c.start;
        WorkTimeTracker& t = tracker();
        QCoro::waitFor(t.start());
        now += 2h;
        QCoro::waitFor(t.pause());
        EXPECT_EQ(t.elapsedTime.value(), 2h);
        ASSERT_EQ(connector.worksheets().size(), 1u);
        EXPECT_EQ(bookedLength(connector.worksheets()[0]), 7'200'000);
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
}

// A shift is one session, named after the day on which it began. Worksheets are asked for by date,
// so the one opened at 23:59 has to be looked for under the 17th, although the pause that closes
// it falls on the 18th.
TEST_F(WorkTimeTrackerTest, ANightShiftClosesTheWorksheetItOpenedBeforeMidnight)
{
    now = at(kDay, QTime(23, 59));
    WorkTimeTracker& t = tracker();
    QCoro::waitFor(t.start());
    now = at(kDay.addDays(1), QTime(0, 0, 30));
    tickAt(now);
    QCoro::waitFor(t.pause());
    EXPECT_EQ(takeRequests(), "GET worksheets, PUT, GET worksheets, POST");
    EXPECT_TRUE(askedDays().last().startsWith(QStringLiteral("2026-02-17")))
        << askedDays().last().toStdString();
    ASSERT_EQ(connector.worksheets().size(), 1u);
    const Json& closed = connector.worksheets()[0];
    EXPECT_EQ(closed["operation_ready"], true);
    // 23:59:00 to 00:00:30 is 90 s. The times of day alone would give a negative length, so the
    // stop of a worksheet has to count on past midnight.
    EXPECT_EQ(bookedLength(closed), 90'000);
    EXPECT_EQ(t.sessionDate(), QStringLiteral("2026-02-17"));

    // Resumed after a short break: the same shift, its worksheet opened on the new day.
    now += 30min;
    // The pause lasted 30 min, far less than the 8 h that end a period, so the 90 s and the date
    // of the session are kept. The worksheet opened now begins at 00:30:30 and therefore belongs
    // to the 18th.
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.sessionDate(), QStringLiteral("2026-02-17"));
    EXPECT_EQ(t.elapsedTime.value(), 90s);
    EXPECT_TRUE(askedDays().last().startsWith(QStringLiteral("2026-02-18")));
    t.dispose();

    // Ended by a crash at 01:00 after a save at 00:59:50: the next start closes the worksheet of
    // the stretch, looked for on the day it began.
    const QorInstant started = at(kDay, QTime(22, 0));
    // 22:00:00 to the save at 00:59:50 is 2 h 59 min 50 s, or 10790 s. The save is given as the
    // file's time, since the period has to be paused there and not at the restart at 01:00.
    writeState("state:1\nelapsedTimeSeconds:10790\naccumulatedTime:10790\nstartTime:" +
                   QByteArray::number(qint64(started.time_since_epoch().count() / 1000)) +
                   "\nsessionStartTime:2026-02-17 22:00:00\nsessionDate:2026-02-17\n",
               at(kDay.addDays(1), QTime(0, 59, 50)));
    // Here start_time is in milliseconds since midnight: 22 h make 79200000. The length of
    // 10790000 expected below puts the stop at 89990000, which is more than the 86400000 of a full
    // day.
    connector.setWorksheets(Json::array({{{"id", "1"},
                                          {"date", "2026-02-17T22:00:00.000"},
                                          {"employee_number", 12},
                                          {"operation_number", 5},
                                          {"operation_ready", false},
                                          {"start_time", 79'200'000}}}));
    QCoro::waitFor(QorPreferences::set(QStringLiteral("employeeId"), qint64(12)));
    QCoro::waitFor(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
    now = at(kDay.addDays(1), QTime(1, 0));
    // The list also holds the requests of the first part, so its size now is the index of the
    // first worksheet request after the restart. Reading that entry with value() gives an empty
    // string if no request came, so the check fails without reading past the end.
    const qsizetype asked = askedDays().size();
    RestartedTracker restarted([this] { return now; }, [this] { return connector.server(); },
                               [this] { return homePath; }, test::followingClocks(now));
    restarted.initialize();
    EXPECT_EQ(restarted.state.value(), WorkState::paused);
    EXPECT_EQ(restarted.elapsedTime.value(), 10790s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return restarted.waitingBookings() == 1; }));
    // Sends the waiting booking at once, without going through the start-up load.
    QCoro::waitFor(restarted.retryBookings());
    EXPECT_TRUE(askedDays().value(asked).startsWith(QStringLiteral("2026-02-17")));
    EXPECT_EQ(connector.worksheets()[0]["operation_ready"], true);
    EXPECT_EQ(bookedLength(connector.worksheets()[0]), 10'790'000);
    restarted.dispose();
}

// A pause this long ends the period, and the resume then acts as a start: the log of the new day
// opens with START and not RESUME, and the 9 h of the day before are not carried over.
TEST_F(WorkTimeTrackerTest, APeriodPausedOvernightEndsAtTheNextAction)
{
    WorkTimeTracker& t = tracker();
    QCoro::waitFor(t.start());
    now = at(kDay, QTime(17, 0, 5));
    QCoro::waitFor(t.pause());
    EXPECT_EQ(t.elapsedTime.value(), 9h);

    // 15 h later the resume starts a new day from zero; yesterday's time stays in its log.
    now = at(kDay.addDays(1), QTime(8, 0, 5));
    takeRequests();
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_EQ(t.sessionDate(), QStringLiteral("2026-02-18"));
    EXPECT_EQ(t.elapsedTime.value(), 0s);
    EXPECT_FALSE(t.overtimeReached.value());
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")),
              QStringLiteral("START: 2026-02-17 08:00:05\nPAUSE: 2026-02-17 17:00:05\n"));
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-18.txt")),
              QStringLiteral("START: 2026-02-18 08:00:05\n"));
    // Only a look and an opening, with no POST: the worksheet of the day before was closed by the
    // pause at 17:00:05.
    EXPECT_EQ(takeRequests(), "GET worksheets, PUT");
}

// Each case first runs awake, then the clock and the count of time slept jump forward together,
// which is how a sleep looks to the tracker. Five minutes pass without a question and an hour
// raises one; twelve hours of running raise one without a sleep.
TEST_F(WorkTimeTrackerTest, ASleepOrAVeryLongRunIsAskedAbout)
{
    struct Case
    {
        const char* name;
        std::chrono::microseconds slept;
        std::chrono::microseconds awake; // the run, besides the sleep, before the question
        bool pause;                      // the answer
        // Empty where nothing should be asked; the answer in pause is then not used.
        std::optional<WorkTimeQuestion::Kind> asked;
        std::chrono::microseconds elapsed; // after the answer
        WorkState state;
        const char* log; // the first day's log after the answer
    };
    const char* const started = "START: 2026-02-17 16:30:05\n";
    // A pause is set back to the moment the question is about. After an hour's sleep that is
    // 17:00:05 with 30 min worked; after 15 h that pause is so old that the period ends, leaving
    // the tracker idle at zero. Twelve hours of running are cut to the work day: 16:30:05 plus 7 h
    // 42 min is 00:12:05 on the 18th, so the log of the 17th holds only its START.
    const std::vector<Case> cases = {
        {"a sleep of five minutes counts", 5min, 30min, true, std::nullopt, 35min, WorkState::running,
         started},
        {"overnight, counted as work", 15h, 30min, false, WorkTimeQuestion::Kind::slept, 15h + 30min,
         WorkState::running, started},
        {"overnight, paused when it fell asleep: a new day", 15h, 30min, true, WorkTimeQuestion::Kind::slept,
         0s, WorkState::idle, "START: 2026-02-17 16:30:05\nPAUSE: 2026-02-17 17:00:05\n"},
        {"an hour's sleep, paused when it fell asleep", 1h, 30min, true, WorkTimeQuestion::Kind::slept, 30min,
         WorkState::paused, "START: 2026-02-17 16:30:05\nPAUSE: 2026-02-17 17:00:05\n"},
        {"twelve hours running, kept", 0s, 12h, false, WorkTimeQuestion::Kind::longRun, 12h,
         WorkState::running, started},
        {"twelve hours running, paused when the day was full", 0s, 12h, true, WorkTimeQuestion::Kind::longRun,
         WorkTimeTracker::kWorkDay, WorkState::paused, started},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        connector.setWorksheets(Json::array());
        slept = 0s;
        now = at(kDay, QTime(16, 30, 5));
        WorkTimeTracker& t = tracker();
        QCoro::waitFor(t.start());
        tickAt(now + c.awake);
        // Set before the tick, because the jump of the clock and the sleep that explains it have
        // to be seen together.
        slept = c.slept;
        tickAt(now + c.slept);
        ASSERT_EQ(t.question.value().has_value(), c.asked.has_value());
        if (c.asked) {
            const WorkTimeQuestion& question = *t.question.value();
            EXPECT_EQ(question.kind, *c.asked);
            if (question.kind == WorkTimeQuestion::Kind::slept) {
                // 16:30:05 plus the 30 min awake: the sleep is taken to begin at the last tick
                // before it.
                EXPECT_EQ(question.since, at(kDay, QTime(17, 0, 5)));
                EXPECT_EQ(question.until, at(kDay, QTime(17, 0, 5)) + c.slept);
            } else {
                EXPECT_EQ(question.since, at(kDay, QTime(16, 30, 5)));
            }
            // Until it is answered, the time counts.
            EXPECT_EQ(t.elapsedTime.value(), c.awake + c.slept);
            if (c.pause)
                QCoro::waitFor(t.pauseAtQuestion());
            else
                t.keepCounting();
            EXPECT_FALSE(t.question.value().has_value());
        }
        EXPECT_EQ(t.state.value(), c.state);
        EXPECT_EQ(t.elapsedTime.value(), c.elapsed);
        EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")), QString::fromLatin1(c.log));
        if (c.pause && c.asked) {
            ASSERT_EQ(connector.worksheets().size(), 1u);
            // What is booked ends where the pause was set and not at the moment of the answer: 30
            // min for a sleep, 27720 s for a long run.
            EXPECT_EQ(bookedLength(connector.worksheets()[0]),
                      std::chrono::duration_cast<std::chrono::milliseconds>(
                          c.asked == WorkTimeQuestion::Kind::slept ? c.awake : WorkTimeTracker::kWorkDay)
                          .count());
        }
        // Asked once: the next tick stays quiet.
        if (c.state == WorkState::running) {
            // In the overnight case that was counted as work the run now stands at more than 15 h,
            // past the twelve hours as well, and still no second question follows.
            tickAt(now + 1s);
            EXPECT_FALSE(t.question.value().has_value());
        }
    }
}

// Four hours of work were saved at 12:00:05, but the clock says 09:00 on the day before. Such a
// clock cannot tell how old the pause is, so the load shows the work as paused, reports the time
// of the save and leaves the file as it was.
TEST_F(WorkTimeTrackerTest, AClockBehindTheSavedWorkKeepsItUntilTheClockIsRight)
{
    const QByteArray saved = "state:2\nelapsedTimeSeconds:14400\naccumulatedTime:14400\n"
                             "sessionStartTime:2026-02-17 08:00:05\nsessionDate:2026-02-17\n";
    const QorInstant savedAt = at(kDay, QTime(12, 0, 5));
    writeState(saved, savedAt);
    now = at(kDay.addDays(-1), QTime(9, 0)); // a dead clock battery: a day behind
    WorkTimeTracker& t = tracker();
    EXPECT_EQ(t.state.value(), WorkState::paused);
    EXPECT_EQ(t.elapsedTime.value(), 4h);
    EXPECT_EQ(t.clockBehindSavedWork.value(), savedAt);
    EXPECT_EQ(read(stateFile()), QString::fromUtf8(saved));
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::paused) << "no resume on a clock behind the work";
    // Had the resume been accepted, its line would stand in the log of the wrong day.
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-16.txt")), QStringLiteral("<none>"));

    // The clock is put right: the work goes on where it was.
    now = at(kDay, QTime(13, 0, 5));
    // It is now an hour after the save, less than the 8 h that end a period, so the four hours are
    // kept and the count goes on from them.
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_FALSE(t.clockBehindSavedWork.value().has_value());
    tickAt(now + 1min);
    EXPECT_EQ(t.elapsedTime.value(), 4h + 1min);
}

// Only the log file changes at midnight. The session keeps the date of its start, and the 2 s of
// work are counted across the change of day.
TEST_F(WorkTimeTrackerTest, LogLinesGoToTheFileOfTheDayTheyAreWritten)
{
    now = at(QDate(2026, 1, 5), QTime(23, 59, 59));
    WorkTimeTracker& t = tracker();
    QCoro::waitFor(t.start());
    now = at(QDate(2026, 1, 6), QTime(0, 0, 1));
    QCoro::waitFor(t.pause());
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-01-05.txt")),
              QStringLiteral("START: 2026-01-05 23:59:59\n"));
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-01-06.txt")),
              QStringLiteral("PAUSE: 2026-01-06 00:00:01\n"));
    EXPECT_EQ(t.sessionDate(), QStringLiteral("2026-01-05"));
    EXPECT_EQ(t.elapsedTime.value(), 2s);
}

TEST_F(WorkTimeTrackerTest, ALogLineIsAppendedOnALineOfItsOwn)
{
    // A power cut can leave the last line without its line feed, or the file empty.
    const QString log = worklogs() + QStringLiteral("/worklog_2026-02-17.txt");
    // In the first row a line feed is added before the new line, so the cut-off text stays as it
    // is but does not run into the RESUME. The other two rows need none, and adding one there
    // would leave a blank line.
    const std::pair<QByteArray, QString> cases[] = {
        {"PAUSE: 2026-02-17 07:0", QStringLiteral("PAUSE: 2026-02-17 07:0\nRESUME: 2026-02-17 08:00:05\n")},
        {"", QStringLiteral("RESUME: 2026-02-17 08:00:05\n")},
        {"PAUSE: 2026-02-17 07:00:00\n",
         QStringLiteral("PAUSE: 2026-02-17 07:00:00\nRESUME: 2026-02-17 08:00:05\n")},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before.toStdString());
        // A paused state of the same day makes the load write no line and the resume write exactly
        // one. This call also makes the worklogs folder, so it has to come before the log file is
        // opened.
        writeState("state:2\nelapsedTimeSeconds:60\nsessionDate:2026-02-17\n");
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        WorkTimeTracker& t = tracker();
        QCoro::waitFor(t.resume());
        EXPECT_EQ(read(log).toStdString(), after.toStdString());
    }
}

// Opening a FIFO for reading waits until somebody writes, so a tracker that opened these paths
// like plain files would hang. It has to report the file instead and still count its 5 s up to the
// pause.
TEST_F(WorkTimeTrackerTest, AFifoInPlaceOfAFileIsNotReadAndTheTimerGoesOn)
{
    const struct
    {
        const char* file;
        const char* printed;
    } cases[] = {
        {"state.txt", "Error loading state: "},
        {"worklog_2026-02-17.txt", "Error writing log: "},
        {"bookings.json", "kept as "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        QDir().mkpath(worklogs());
        // Declared after caseHome and so destroyed before it, which ends the watching thread
        // before the folder is removed.
        PlantedFifo fifo(worklogs() + u'/' + QString::fromUtf8(c.file));
        QStringList logged;
        // The listener writes to a list that is local to this case, so the previous one has to be
        // back in place before the list goes out of scope. It is needed beside the captured output
        // because the check accepts a message from either of the two.
        const QorLogListener previous =
            setRootLogListener([&logged](const QorLogRecord& record) { logged << record.message; });
        const auto [t, printed] = workFiveSeconds();
        setRootLogListener(previous);
        EXPECT_FALSE(fifo.blocked()) << "a FIFO was opened as a file";
        EXPECT_TRUE(printed.contains(QLatin1String(c.printed)) ||
                    !logged.filter(QLatin1String(c.printed)).isEmpty())
            << printed.toStdString() << logged.join(u'\n').toStdString();
        EXPECT_EQ(t.state.value(), WorkState::paused);
        EXPECT_EQ(t.elapsedTime.value(), 5s);
    }
}

// A state file and what its load has to give, with the test clock at 08:00:05 on 2026-02-17. The
// word unchanged in fileAfter stands for the content of file itself, and an empty printed means
// that the load must not print an error.
struct LoadCase
{
    const char* name;
    QByteArray file;
    WorkState state;
    // Compared with the elapsed and with the accumulated time, which are equal after a load.
    std::chrono::microseconds elapsed;
    std::chrono::microseconds remaining;
    bool overtime;
    QString printed;                             // a line printed by the load, if any
    QString fileAfter;                           // the state file after the load
    QString logAfter = QStringLiteral("<none>"); // today's log after the load
    // When the file was saved; the test clock's now when absent.
    std::optional<QorInstant> saved = std::nullopt;
};

// The load leaves the tracker paused or idle, since nothing counted while the program was not
// running. A period of an earlier day is judged by the length of its pause and not by its date
// alone, so that a night shift can go on after midnight.
TEST_F(WorkTimeTrackerTest, LoadsTheStateFileAndSettlesTheDay)
{
    // 1771315205000 is 08:00:05 in UTC on the 17th, the test clock's now. The pause times
    // 1771290005000 and 1771286405000 lie 7 h and 8 h before it: the first period goes on, the
    // second starts fresh. Elapsed and remaining time add up to 27720 s, so 28000 s leaves -280 s
    // and means overtime. Lines after a bad state code are not read; in the overtime row the date
    // of the 16th comes after one, and so no new day is started.
    const std::vector<LoadCase> cases = {
        {"running today comes back paused",
         "state:1\nelapsedTimeSeconds:600\nstartTime:1771315205000\n",
         WorkState::paused,
         600s,
         27120s,
         false,
         {},
         QStringLiteral("state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\npauseTime:1771315205000\n"),
         QStringLiteral("PAUSE: 2026-02-17 08:00:05\n")},
        {"overtime today",
         "state:2\nelapsedTimeSeconds:28000\nsessionDate:2026-02-17\n",
         WorkState::paused,
         28000s,
         -280s,
         true,
         {},
         QStringLiteral("unchanged")},
        {"a negative elapsed time is not read",
         "state:2\nelapsedTimeSeconds:-3600\naccumulatedTime:-3600\nsessionDate:2026-02-17\n",
         WorkState::paused,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("unchanged")},
        {"accumulated time alone",
         "state:2\naccumulatedTime:42\n",
         WorkState::paused,
         42s,
         27678s,
         false,
         {},
         QStringLiteral("unchanged")},
        // Its last save was 15 h ago: the next day starts fresh, the pause in the log of its day.
        {"earlier day paused long ago starts fresh",
         "state:1\nelapsedTimeSeconds:600\naccumulatedTime:600\nstartTime:1\nsessionStartTime:2026-02-16 "
         "08:00:00\n"
         "sessionDate:2026-02-16\n",
         WorkState::idle,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-17\n"),
         QStringLiteral("<none>"),
         at(kDay.addDays(-1), QTime(17, 0))},
        // A night shift that ran until its last save an hour ago goes on, paused.
        {"earlier day saved an hour ago goes on",
         "state:1\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionStartTime:2026-02-16 23:00:00\n"
         "sessionDate:2026-02-16\n",
         WorkState::paused,
         600s,
         27120s,
         false,
         {},
         QStringLiteral("state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionStartTime:2026-02-16 "
                        "23:00:00\nsessionDate:2026-02-16\npauseTime:1771311605000\n"),
         QStringLiteral("PAUSE: 2026-02-17 07:00:05\n"),
         at(kDay, QTime(7, 0, 5))},
        {"earlier day paused 7 h ago goes on",
         "state:2\nelapsedTimeSeconds:600\nsessionDate:2026-02-16\npauseTime:1771290005000\n",
         WorkState::paused,
         600s,
         27120s,
         false,
         {},
         QStringLiteral("unchanged")},
        {"earlier day paused 8 h ago starts fresh",
         "state:2\nelapsedTimeSeconds:600\nsessionDate:2026-02-16\npauseTime:1771286405000\n",
         WorkState::idle,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-17\n")},
        // Saved on a day that has not come: the clock is behind, and the work is kept as it is.
        {"a later day is kept while the clock is behind",
         "state:2\nelapsedTimeSeconds:5\nsessionDate:2026-03-01\n",
         WorkState::paused,
         5s,
         27715s,
         false,
         {},
         QStringLiteral("unchanged")},
        // A load that stops at a bad line keeps what it read, without the saved elapsed seconds,
        // and still settles: never running with a clock that stands still.
        {"bad state code stops the load and running becomes paused",
         "elapsedTimeSeconds:60\naccumulatedTime:30\nstartTime:1771315205000\nstate:1\nstate:7\n",
         WorkState::paused, 30s, 27690s, false, QStringLiteral("Error loading state: Invalid state code 7"),
         QStringLiteral("state:2\nelapsedTimeSeconds:30\naccumulatedTime:30\npauseTime:1771315205000\n"),
         QStringLiteral("PAUSE: 2026-02-17 08:00:05\n")},
        {"bad state code after the saved seconds alone", "state:2\nelapsedTimeSeconds:28000\nstate:3\n",
         WorkState::paused, 0s, 27720s, false, QStringLiteral("Error loading state: Invalid state code 3"),
         QStringLiteral("unchanged")},
        {"bad state code after overtime",
         "state:1\naccumulatedTime:28000\nstate:-1\nsessionDate:2026-02-16\n", WorkState::paused, 28000s,
         -280s, true, QStringLiteral("Error loading state: Invalid state code -1"),
         QStringLiteral(
             "state:2\nelapsedTimeSeconds:28000\naccumulatedTime:28000\npauseTime:1771315205000\n"),
         QStringLiteral("PAUSE: 2026-02-17 08:00:05\n")},
        {"bad state code after an earlier day still starts the new day",
         "state:1\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionDate:2026-02-16\nstate:7\n",
         WorkState::idle, 0s, 27720s, false, QStringLiteral("Error loading state: Invalid state code 7"),
         QStringLiteral("state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-17\n"),
         QStringLiteral("<none>"), at(kDay.addDays(-1), QTime(17, 0))},
        {"empty file", "", WorkState::idle, 0s, 27720s, false, {}, QStringLiteral("unchanged")},
        {"binary file",
         QByteArray("\x7f\x45\x4c\x46\x02\x01\x00\xff\xfe:\x00\n\x01", 13),
         WorkState::idle,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("unchanged")},
        {"truncated file",
         "state:2\nelapsedTimeSec",
         WorkState::paused,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("unchanged")},
        {"unknown keys and colons",
         "foo:bar:baz\nstate:2\nsessionStartTime:2026-02-17 08:00:05\nelapsedTimeSeconds:7",
         WorkState::paused,
         7s,
         27713s,
         false,
         {},
         QStringLiteral("unchanged")},
        {"start time that is not a number",
         "state:1\nstartTime:08:00\n",
         WorkState::paused,
         0s,
         27720s,
         false,
         {},
         QStringLiteral("state:2\nelapsedTimeSeconds:0\naccumulatedTime:0\npauseTime:1771315205000\n"),
         QStringLiteral("PAUSE: 2026-02-17 08:00:05\n")},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        // Written before tracker() is called, as the initialisation in there is the load under
        // test.
        writeState(c.file, c.saved);
        testing::internal::CaptureStdout();
        WorkTimeTracker& t = tracker();
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(t.state.value(), c.state);
        EXPECT_EQ(t.elapsedTime.value(), c.elapsed);
        EXPECT_EQ(t.accumulatedTime(), c.elapsed);
        EXPECT_EQ(t.remainingTime.value(), c.remaining);
        EXPECT_EQ(t.overtimeReached.value(), c.overtime);
        EXPECT_EQ(t.timer(), nullptr);
        EXPECT_FALSE(t.startTime().has_value());
        if (c.printed.isEmpty())
            EXPECT_FALSE(printed.contains(QStringLiteral("Error"))) << printed.toStdString();
        else
            EXPECT_TRUE(printed.contains(c.printed)) << printed.toStdString();
        // Both sides go through the same conversion from UTF-8, so the binary file can be compared
        // although its bytes are not valid text.
        EXPECT_EQ(read(stateFile()),
                  c.fileAfter == QStringLiteral("unchanged") ? QString::fromUtf8(c.file) : c.fileAfter);
        // A timer that still ran is paused at its last save; nothing else writes a line.
        EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")), c.logAfter);

        // The timer goes on working after any file.
        QCoro::waitFor(t.start());
        EXPECT_EQ(t.state.value(), WorkState::running);
        // A start after a damaged or odd file has to write the state anew, beginning with the
        // running code.
        EXPECT_TRUE(read(stateFile()).startsWith(QStringLiteral("state:1\n")));
    }
}

// A state file and a log that disagree, or only seem to, with what the load has to make of them.
struct MendCase
{
    const char* name;
    QByteArray stateFile; // "<none>" for no file
    QByteArray log;       // today's log unless logDay says otherwise; "<none>" for no file
    WorkState state;
    std::chrono::seconds elapsed;
    std::optional<QString> sessionStartTime;
    QString fileAfter; // "unchanged", "<none>" or the content
    QString mended;    // the end of the console line of a mend, empty for none
    QString logDay = QStringLiteral("2026-02-17");
    QByteArray logAdded = {}; // the lines the load appends to the log
};

// A log line is written before the state is saved, so a run killed between the two leaves the file
// one step behind. The load takes the last whole line of today's log and brings the state up to
// it. START and RESUME lead to paused and not to running, because nothing has counted since the
// kill.
TEST_F(WorkTimeTrackerTest, AStateFileBehindTodaysLogIsMendedFromItsLastLine)
{
    const QByteArray idleToday = "state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-17\n";
    const QByteArray running =
        "state:1\nelapsedTimeSeconds:600\naccumulatedTime:600\nstartTime:1771315205000\n"
        "sessionStartTime:2026-02-17 07:00:00\nsessionDate:2026-02-17\n";
    const QByteArray paused = "state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\n"
                              "sessionStartTime:2026-02-17 07:00:00\nsessionDate:2026-02-17\n";
    // Paused by the load at its last save, the test clock's now.
    const QString pausedAtSave = QString::fromUtf8(paused) + QStringLiteral("pauseTime:1771315205000\n");
    // Paused at the line it was mended after, which the log now pairs.
    const QByteArray pausedAfterMend = "state:2\nelapsedTimeSeconds:0\naccumulatedTime:0\n"
                                       "sessionStartTime:2026-02-17 08:00:05\nsessionDate:2026-02-17\n"
                                       "pauseTime:1771315205000\n";
    // After a START or a RESUME that was never saved, the PAUSE gets the stamp of that very line.
    // The stretch then has a beginning and an end in the log and adds no time.
    const QByteArray pausedAtTheLine = "PAUSE: 2026-02-17 08:00:05\n";
    const QString fresh =
        QStringLiteral("state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-17\n");
    // A STOP is weighed against the start of the saved period: at 07:30:00 it is older than one
    // begun at 07:30:01 and is ignored, while a STOP in the same second ends it. A STOP that
    // counts removes the state file and adds no line. The STOP cut off at 08:0 is passed over for
    // the START before it. The long log puts 400 lines of 27 bytes, 10800 bytes in all, before the
    // line that matters.
    const std::vector<MendCase> cases = {
        {"killed after START without a state file", "<none>", "START: 2026-02-17 08:00:05\n",
         WorkState::paused, 0s, QStringLiteral("2026-02-17 08:00:05"), QString::fromUtf8(pausedAfterMend),
         QStringLiteral("there was no state file, now paused"), QStringLiteral("2026-02-17"),
         pausedAtTheLine},
        {"killed after START over the idle file of a new day", idleToday,
         "STOP: 2026-02-17 06:00:00\nSTART: 2026-02-17 08:00:05\n", WorkState::paused, 0s,
         QStringLiteral("2026-02-17 08:00:05"), QString::fromUtf8(pausedAfterMend),
         QStringLiteral("the state file said idle, now paused"), QStringLiteral("2026-02-17"),
         pausedAtTheLine},
        {"killed after START over an idle file of an earlier day",
         "state:0\nelapsedTimeSeconds:0\naccumulatedTime:0\nsessionDate:2026-02-16\n",
         "START: 2026-02-17 08:00:05\n", WorkState::paused, 0s, QStringLiteral("2026-02-17 08:00:05"),
         QString::fromUtf8(pausedAfterMend), QStringLiteral("the state file said idle, now paused"),
         QStringLiteral("2026-02-17"), pausedAtTheLine},
        {"RESUME without a state file begins the period at that line", "<none>",
         "START: 2026-02-17 07:00:00\nRESUME: 2026-02-17 08:00:05\n", WorkState::paused, 0s,
         QStringLiteral("2026-02-17 08:00:05"), QString::fromUtf8(pausedAfterMend),
         QStringLiteral("there was no state file, now paused"), QStringLiteral("2026-02-17"),
         pausedAtTheLine},
        {"RESUME over an idle file keeps its elapsed time and session",
         "state:0\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionStartTime:2026-02-17 07:00:00\n"
         "sessionDate:2026-02-17\n",
         "RESUME: 2026-02-17 08:00:05\n", WorkState::paused, 600s, QStringLiteral("2026-02-17 07:00:00"),
         QString::fromUtf8(paused) + QStringLiteral("pauseTime:1771315205000\n"),
         QStringLiteral("the state file said idle, now paused"), QStringLiteral("2026-02-17"),
         pausedAtTheLine},
        {"killed after STOP with the running file left", running,
         "START: 2026-02-17 07:00:00\nSTOP: 2026-02-17 08:00:05\n", WorkState::idle, 0s, std::nullopt,
         QStringLiteral("<none>"), QStringLiteral("finished the reset")},
        {"a STOP before the saved period began ended an earlier one",
         "state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionStartTime:2026-02-17 07:30:01\n"
         "sessionDate:2026-02-17\n",
         "START: 2026-02-17 07:00:00\nSTOP: 2026-02-17 07:30:00\n",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:30:01"),
         QStringLiteral("unchanged"),
         {}},
        {"a STOP in the same second as the saved start ends it", running,
         "START: 2026-02-17 07:00:00\nSTOP: 2026-02-17 07:00:00\n", WorkState::idle, 0s, std::nullopt,
         QStringLiteral("<none>"), QStringLiteral("finished the reset")},
        {"killed after STOP with an idle file left", idleToday, "STOP: 2026-02-17 08:00:05\n",
         WorkState::idle, 0s, std::nullopt, QStringLiteral("<none>"), QStringLiteral("finished the reset")},
        {"killed after STOP past midnight with yesterday's file left",
         "state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionDate:2026-02-16\n",
         "STOP: 2026-02-17 00:30:00\n", WorkState::idle, 0s, std::nullopt, QStringLiteral("<none>"),
         QStringLiteral("finished the reset")},
        {"killed after PAUSE with the running file left", running,
         "START: 2026-02-17 07:00:00\nPAUSE: 2026-02-17 08:00:05\n", WorkState::paused, 600s,
         QStringLiteral("2026-02-17 07:00:00"), pausedAtSave,
         QStringLiteral("the state file said running, now paused")},
        // A night shift paused after midnight, less than 8 h ago: the period goes on, paused then.
        {"PAUSE over a running file of an earlier day",
         "state:1\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionDate:2026-02-16\n",
         "PAUSE: 2026-02-17 00:10:00\n", WorkState::paused, 600s, std::nullopt,
         QStringLiteral("state:2\nelapsedTimeSeconds:600\naccumulatedTime:600\nsessionDate:2026-02-16\n"
                        "pauseTime:1771287000000\n"),
         QStringLiteral("the state file said running, now paused")},
        // Nothing to mend: the file agrees with the log, or there is no line of today to go by.
        {"running file after START",
         running,
         "START: 2026-02-17 07:00:00\n",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:00:00"),
         pausedAtSave,
         {},
         QStringLiteral("2026-02-17"),
         "PAUSE: 2026-02-17 08:00:05\n"},
        {"paused file after RESUME",
         paused,
         "START: 2026-02-17 07:00:00\nRESUME: 2026-02-17 08:00:05\n",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:00:00"),
         QStringLiteral("unchanged"),
         {}},
        {"paused file after PAUSE",
         paused,
         "PAUSE: 2026-02-17 08:00:05\n",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:00:00"),
         QStringLiteral("unchanged"),
         {}},
        {"STOP without a state file",
         "<none>",
         "START: 2026-02-17 07:00:00\nSTOP: 2026-02-17 08:00:05\n",
         WorkState::idle,
         0s,
         std::nullopt,
         QStringLiteral("<none>"),
         {}},
        {"empty log",
         running,
         "",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:00:00"),
         pausedAtSave,
         {},
         QStringLiteral("2026-02-17"),
         "PAUSE: 2026-02-17 08:00:05\n"},
        {"no log", "<none>", "<none>", WorkState::idle, 0s, std::nullopt, QStringLiteral("<none>"), {}},
        {"START in the log of an earlier day",
         "<none>",
         "START: 2026-02-16 08:00:05\n",
         WorkState::idle,
         0s,
         std::nullopt,
         QStringLiteral("<none>"),
         {},
         QStringLiteral("2026-02-16")},
        {"a last line cut off leaves the one before it",
         running,
         "START: 2026-02-17 07:00:00\nSTOP: 2026-02-17 08:0",
         WorkState::paused,
         600s,
         QStringLiteral("2026-02-17 07:00:00"),
         pausedAtSave,
         {},
         QStringLiteral("2026-02-17"),
         "\n"
         "PAUSE: 2026-02-17 08:00:05\n"},
        {"a long log is read from its end", "<none>",
         QByteArray("PAUSE: 2026-02-17 07:00:00\n").repeated(400) + "START: 2026-02-17 08:00:05\n",
         WorkState::paused, 0s, QStringLiteral("2026-02-17 08:00:05"), QString::fromUtf8(pausedAfterMend),
         QStringLiteral("there was no state file, now paused"), QStringLiteral("2026-02-17"),
         pausedAtTheLine},
        {"a last line that is none of ours",
         "<none>",
         "START: 2026-02-17 08:00:05 and more\n",
         WorkState::idle,
         0s,
         std::nullopt,
         QStringLiteral("<none>"),
         {}},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        homePath = caseHome.path();
        QDir().mkpath(worklogs());
        if (c.stateFile != "<none>")
            writeState(c.stateFile);
        const QString log = worklogs() + QStringLiteral("/worklog_") + c.logDay + QStringLiteral(".txt");
        // The file object lives only in this block, so it is closed and its buffer written out
        // before the tracker reads the log.
        if (c.log != "<none>") {
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.log);
        }
        testing::internal::CaptureStdout();
        WorkTimeTracker& t = tracker();
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(t.state.value(), c.state);
        EXPECT_EQ(t.elapsedTime.value(), c.elapsed);
        EXPECT_EQ(t.remainingTime.value(), 27720s - c.elapsed);
        EXPECT_EQ(t.sessionStartTime(), c.sessionStartTime);
        EXPECT_FALSE(t.startTime().has_value());
        EXPECT_EQ(read(stateFile()),
                  c.fileAfter == QStringLiteral("unchanged") ? QString::fromUtf8(c.stateFile) : c.fileAfter);
        EXPECT_EQ(read(log), c.log == "<none>" && c.logAdded.isEmpty()
                                 ? QStringLiteral("<none>")
                                 : QString::fromUtf8(c.log + c.logAdded))
            << "a mend writes no line; a timer that still ran is paused at its last save";
        // A mend prints exactly one such message and quotes the line it went by; the rows without
        // a mend must print none. Other output of the load does not disturb the check.
        const QStringList mends = printed.split(QLatin1Char('\n')).filter(QStringLiteral("Mended"));
        if (c.mended.isEmpty()) {
            EXPECT_TRUE(mends.isEmpty()) << mends.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(mends.size(), 1) << printed.toStdString();
            EXPECT_EQ(mends.first(), QStringLiteral("Mended the timer state after \"") +
                                         QString::fromUtf8(c.log.trimmed().split('\n').last()) +
                                         QStringLiteral("\" in today's log: ") + c.mended);
        }
    }
}

TEST_F(WorkTimeTrackerTest, RestartOnTheSameDayKeepsTheSessionAndNeedsNoConnector)
{
    WorkTimeTracker& first = tracker();
    const QorInstant start = now;
    QCoro::waitFor(first.start());
    tickAt(start + 55s); // saves at 08:01:00

    now = start + 2h;
    // Disposes the first tracker, so the reference first must not be used from here on. The second
    // one knows only what the save at 08:01:00 holds: 55 s, and nothing of the two hours since.
    WorkTimeTracker& second = tracker();
    EXPECT_EQ(second.state.value(), WorkState::paused);
    EXPECT_EQ(second.elapsedTime.value(), 55s);
    EXPECT_EQ(second.sessionStartTime(), QStringLiteral("2026-02-17 08:00:05"));
    EXPECT_EQ(second.sessionDate(), QStringLiteral("2026-02-17"));
    QCoro::waitFor(second.resume());
    tickAt(now + 5s);
    // 55 s from the file plus 5 s since the resume.
    EXPECT_EQ(second.elapsedTime.value(), 60s);
}

// The callback for the server throws while the tracker is being initialised. The state has to be
// loaded before that call, so that the exception leaves a tracker that holds its 60 s and can
// still be resumed.
TEST_F(WorkTimeTrackerTest, TheStateIsLoadedBeforeAMissingConnectorFailsTheStart)
{
    writeState("state:2\nelapsedTimeSeconds:60\n");
    WorkTimeTracker t([this] { return now; },
                      []() -> MultipressServer { throw std::runtime_error("no connector settings"); },
                      [this] { return homePath; });
    EXPECT_THROW(t.initialize(), std::runtime_error);
    EXPECT_EQ(t.state.value(), WorkState::paused);
    EXPECT_EQ(t.elapsedTime.value(), 60s);
    QCoro::waitFor(t.resume());
    EXPECT_EQ(t.state.value(), WorkState::running);
    // The fixture does not own this tracker, so TearDown will not dispose of it.
    t.dispose();
}

TEST_F(WorkTimeTrackerTest, NoStateFileLeavesTheTrackerIdleAndWritesNothing)
{
    WorkTimeTracker& t = tracker();
    EXPECT_EQ(t.state.value(), WorkState::idle);
    EXPECT_EQ(t.remainingTime.value(), 27720s);
    // Listing the folder covers the state file, the logs and the journal in one check, and a
    // folder that does not exist gives an empty list too.
    EXPECT_TRUE(QDir(worklogs()).entryList(QDir::Files).isEmpty());
}

TEST_F(WorkTimeTrackerTest, FileFaultsArePrintedAndTheTimerGoesOn)
{
    // A home folder where no worklogs folder can be made.
    QFile blocker(homePath + QStringLiteral("/worklogs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The binding is const, but t names a reference member, so the tracker itself can still be
    // changed and is resumed further down.
    const auto [t, printed] = workFiveSeconds();
    for (const char* prefix : {"Error loading state: ", "Error writing log: ", "Error saving state: "})
        EXPECT_TRUE(printed.contains(QLatin1String(prefix))) << prefix;
    EXPECT_EQ(t.state.value(), WorkState::paused);
    EXPECT_EQ(t.elapsedTime.value(), 5s);

    // A log file that is a folder loses its line, and only that.
    QFile::remove(homePath + QStringLiteral("/worklogs"));
    // Makes the worklogs folder and, inside it, a folder with the log's own name. The state file
    // can be written again, so the failure is limited to the log.
    QDir().mkpath(worklogs() + QStringLiteral("/worklog_2026-02-17.txt"));
    testing::internal::CaptureStdout();
    QCoro::waitFor(t.resume());
    EXPECT_TRUE(QString::fromStdString(testing::internal::GetCapturedStdout())
                    .contains(QStringLiteral("Error writing log: ")));
    EXPECT_EQ(t.state.value(), WorkState::running);
    EXPECT_TRUE(read(stateFile()).startsWith(QStringLiteral("state:1\n")));
}

TEST_F(WorkTimeTrackerTest, AStateFileThatCannotBeDeletedIsLoggedThroughTheTracer)
{
    WorkTimeTracker& t = tracker();
    // A folder that is not empty stands where the state file would be, so it cannot be deleted
    // like a file. It is made after tracker(), because the load would otherwise meet it first.
    QDir().mkpath(stateFile() + QStringLiteral("/blocker"));
    QStringList logged;
    const QorLogListener previous =
        setRootLogListener([&logged](const QorLogRecord& record) { logged << record.message; });
    QCoro::waitFor(t.reset());
    // Put back before the checks, since a failing ASSERT leaves the test at once and would leave
    // behind a listener that refers to a local list.
    setRootLogListener(previous);
    ASSERT_FALSE(logged.filter(QStringLiteral("Error clearing state: ")).isEmpty())
        << logged.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(logged.filter(QStringLiteral("Error clearing state: "))
                    .first()
                    .startsWith(QStringLiteral("WorkTimeTracker._clearState(Error clearing state: ")));
    EXPECT_EQ(t.state.value(), WorkState::idle);
}

TEST_F(WorkTimeTrackerTest, DisposeStopsTheTimerAndWritesNothing)
{
    WorkTimeTracker& t = tracker();
    QCoro::waitFor(t.start());
    const QString log = read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt"));
    // With the file of the start gone, a save by the late tick would show as a new file.
    QFile::remove(stateFile());
    // The emit only posts the tick's work. It is delivered by sendPostedEvents below, when the
    // tracker has already been disposed.
    QMetaObject::invokeMethod(t.timer(), "timeout"); // a tick already on its way
    t.dispose();
    now = at(kDay, QTime(8, 0, 10)); // a saving second: only dispose keeps the late tick from writing
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(t.timer(), nullptr);
    EXPECT_FALSE(QFile::exists(stateFile()));
    EXPECT_EQ(read(worklogs() + QStringLiteral("/worklog_2026-02-17.txt")), log);
}

} // namespace

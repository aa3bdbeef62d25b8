/*
 * Checks how START, PAUSE, RESUME and STOP lines from dated logs are paired into worked stretches,
 * and how these add up to days, weeks and a running balance. Most cases feed short logs to addLog
 * in date order and then query day, week or balance; the last one has read find the logs in a
 * folder. A stretch belongs to the day its period began, and a day with work is measured against
 * 462 minutes. A stretch still open in the logs counts only through the timer state given to
 * setTimer.
 */
#include "qor/app/WorkHoursSummary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

using namespace qor;
using namespace std::chrono_literals;
using Day = WorkHoursSummary::Day;

namespace {

// The week most cases lie in: Monday 2 to Sunday 8 March 2026.
const QDate kMonday(2026, 3, 2);

// One log as addLog takes it: the date it is filed under, and its text. The lines carry full dates
// of their own.
struct Log
{
    QDate date;
    const char* lines;
};

// Adds the logs in the order listed. A period may begin in one log and end in the next, so list
// them by date.
WorkHoursSummary summaryOf(std::initializer_list<Log> logs)
{
    WorkHoursSummary summary;
    for (const Log& log : logs)
        summary.addLog(log.date, QString::fromUtf8(log.lines));
    return summary;
}

// Gives the date and seconds as well, so a stop after midnight cannot pass for one on the same
// day. An absent time becomes "-", which the expected values use for a day without work.
QString hhmm(const std::optional<QDateTime>& time)
{
    return time ? time->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("-");
}

// What one day should come to. The difference is given on its own rather than derived from worked,
// because a day without work expects 0 and not -462 minutes.
struct Expected
{
    QDate date;
    const char* firstStart;
    const char* lastStop;
    std::chrono::minutes worked;
    std::chrono::minutes difference;
    int unusableLines = 0;
};

void expectDay(const WorkHoursSummary& summary, const Expected& expected)
{
    // The table cases check several days through this helper, so each failure has to name its
    // date.
    SCOPED_TRACE(expected.date.toString(Qt::ISODate).toStdString());
    const Day day = summary.day(expected.date);
    EXPECT_EQ(hhmm(day.firstStart), QString::fromUtf8(expected.firstStart));
    EXPECT_EQ(hhmm(day.lastStop), QString::fromUtf8(expected.lastStop));
    EXPECT_EQ(day.workedMinutes(), expected.worked);
    EXPECT_EQ(day.difference(), expected.difference);
    EXPECT_EQ(day.unusableLines, expected.unusableLines);
}

// The local time zone for one test: summer time is a zone's affair.
class ScopedTimeZone
{
public:
    // The old value is taken in the initializer, before TZ is overwritten. The C library takes up
    // a changed TZ when tzset is called.
    explicit ScopedTimeZone(const char* zone) : _zone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. Testing for null restores either state exactly, so later tests run in the zone
        // they would have had.
        if (_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", _zone);
        ::tzset();
    }

private:
    QByteArray _zone;
};

} // namespace

TEST(WorkHoursSummary, PairsTheLoggedTransitionsIntoDays)
{
    const QDate tuesday = kMonday.addDays(1);
    // Worked time is counted in whole minutes: 08:00:00 to 16:00:59 is 480, and 08:00:00 to
    // 09:59:50 is 119. The difference then follows from 462, as in 480 - 462 = 18 and 119 - 462 =
    // -343. In the night shift 22:00 to 02:00 and 02:30 to 06:30 make 480 minutes for Monday, and
    // Tuesday keeps nothing.
    const struct
    {
        const char* name;
        std::vector<Log> logs;
        // A line that cannot be used is counted and the rest still pairs up: with four bad lines
        // among them, 240 and 222 minutes still make 462. In the last case four lines end no
        // stretch, the stops at 07:00, 07:59 and 10:10 and the pause at 10:05, yet only two are
        // counted as unusable. The period runs on past the 07:59 stop to the pause at 10:00, which
        // gives 120 minutes.
        std::vector<Expected> days;
    } cases[] = {
        {"a plain day",
         {{kMonday, "START: 2026-03-02 08:00:00\nSTOP: 2026-03-02 16:00:59\n"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 16:00:59", 480min, 18min}}},
        {"a pause and a resume",
         {{kMonday, "START: 2026-03-02 08:00:00\nPAUSE: 2026-03-02 12:00:00\n"
                    "RESUME: 2026-03-02 12:30:00\nSTOP: 2026-03-02 16:00:00\n"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 16:00:00", 450min, -12min}}},
        {"a night shift across midnight is the day it began",
         {{kMonday, "START: 2026-03-02 22:00:00\n"},
          {tuesday, "PAUSE: 2026-03-03 02:00:00\nRESUME: 2026-03-03 02:30:00\nSTOP: 2026-03-03 06:30:00\n"}},
         {{kMonday, "2026-03-02 22:00:00", "2026-03-03 06:30:00", 480min, 18min},
          {tuesday, "-", "-", 0min, 0min}}},
        {"a pause mended at the next day's start, after a crash",
         {{kMonday, "START: 2026-03-02 08:00:00\nPAUSE: 2026-03-02 09:59:50\n"},
          {tuesday, "START: 2026-03-03 08:00:00\nSTOP: 2026-03-03 15:42:00\n"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 09:59:50", 119min, -343min},
          {tuesday, "2026-03-03 08:00:00", "2026-03-03 15:42:00", 462min, 0min}}},
        {"a paused period resumed after midnight stays the day it began",
         {{kMonday, "START: 2026-03-02 20:00:00\nPAUSE: 2026-03-02 23:00:00\n"},
          {tuesday, "RESUME: 2026-03-03 01:00:00\nPAUSE: 2026-03-03 02:00:00\n"
                    "START: 2026-03-03 13:00:00\nPAUSE: 2026-03-03 14:00:00\n"}},
         {{kMonday, "2026-03-02 20:00:00", "2026-03-03 02:00:00", 240min, -222min},
          {tuesday, "2026-03-03 13:00:00", "2026-03-03 14:00:00", 60min, -402min}}},
        {"an unreadable line, a torn one and impossible dates cost only themselves",
         {{kMonday, "START: 2026-03-02 08:00:00\nsomething else\nPAUSE: 2026-03-02 12:00:00\n"
                    "RESUME: 2026-03-02 12:30:00\nPAUSE: 2026-02-30 13:00:00\nPAUSE: 20260000000000-03-02 "
                    "13:00:00\nSTOP: 2026-03-02 16:12:00\nPAU"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 16:12:00", 462min, 0min, 4}}},
        {"a missing START: the pause is left out, the resume counts",
         {{kMonday, "PAUSE: 2026-03-02 12:00:00\nRESUME: 2026-03-02 12:30:00\nSTOP: 2026-03-02 16:30:00\n"}},
         {{kMonday, "2026-03-02 12:30:00", "2026-03-02 16:30:00", 240min, -222min, 1}}},
        {"two STARTs in a row: the first has no end",
         {{kMonday, "START: 2026-03-02 07:00:00\nSTART: 2026-03-02 08:00:00\nSTOP: 2026-03-02 16:00:00\n"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 16:00:00", 480min, 18min, 1}}},
        {"a stop before its start, a second pause and an idle reset",
         {{kMonday, "STOP: 2026-03-02 07:00:00\nSTART: 2026-03-02 08:00:00\nSTOP: 2026-03-02 07:59:00\n"
                    "PAUSE: 2026-03-02 10:00:00\nPAUSE: 2026-03-02 10:05:00\nSTOP: 2026-03-02 10:10:00\n"}},
         {{kMonday, "2026-03-02 08:00:00", "2026-03-02 10:00:00", 120min, -342min, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkHoursSummary summary;
        // All logs go in before any day is checked, since a later log can lengthen an earlier day.
        for (const Log& log : c.logs)
            summary.addLog(log.date, QString::fromUtf8(log.lines));
        for (const Expected& day : c.days)
            expectDay(summary, day);
    }
}

TEST(WorkHoursSummary, AWeekAgainstItsWorkDaysWhereAHolidayCostsNothing)
{
    // Monday to Thursday a full day, Friday a holiday, Saturday a short one.
    const WorkHoursSummary summary = summaryOf({
        {kMonday, "START: 2026-03-02 08:00:00\nSTOP: 2026-03-02 15:42:00\n"},
        {kMonday.addDays(1), "START: 2026-03-03 08:00:00\nSTOP: 2026-03-03 16:42:30\n"},
        {kMonday.addDays(2), "START: 2026-03-04 08:00:00\nSTOP: 2026-03-04 15:42:00\n"},
        {kMonday.addDays(3), "START: 2026-03-05 08:00:00\nSTOP: 2026-03-05 15:12:00\n"},
        {kMonday.addDays(5), "START: 2026-03-07 10:00:00\nSTOP: 2026-03-07 11:00:00\n"},
        // The week before: an hour of overtime.
        {kMonday.addDays(-7), "START: 2026-02-23 08:00:00\nSTOP: 2026-02-23 16:42:00\n"},
    });
    // Asked for by its Friday, the week still runs from Monday to Sunday.
    const WorkHoursSummary::Week week = summary.week(kMonday.addDays(4));
    EXPECT_EQ(week.days.front().date, kMonday);
    EXPECT_EQ(week.days.back().date, kMonday.addDays(6));
    EXPECT_FALSE(week.days.at(4).hasWork());
    // The 30 seconds of Tuesday's 16:42:30 stop are dropped, leaving 522 minutes.
    EXPECT_EQ(week.total, 462min + 522min + 462min + 432min + 60min);
    // Tuesday is 60 over, Thursday 30 short and Saturday 60 - 462 = -402, which makes -372. Friday
    // has no work and adds nothing; counted as a work day it would cost another 462.
    EXPECT_EQ(week.balance, 60min - 30min - 402min);
    // Five days of 462 minutes are 2310 minutes, or 38 hours and 30 minutes.
    EXPECT_EQ(WorkHoursSummary::kWorkWeek, 38h + 30min);
    // The overall balance takes in the week before as well: 60 - 372 = -312 minutes.
    EXPECT_EQ(summary.balance(), 60min + week.balance);
    EXPECT_EQ(summary.firstDay(), kMonday.addDays(-7));
    // A week before the first log is empty rather than an error.
    EXPECT_EQ(summary.week(kMonday.addDays(-20)).total, 0min);
}

TEST(WorkHoursSummary, TheTimersOpenPeriodFollowsTheLiveClock)
{
    const QDate tuesday = kMonday.addDays(1);
    // The array behind this initializer list lives as long as the variable, so the list can be
    // handed on to summaryOf.
    const auto logs = {Log{kMonday, "START: 2026-03-02 08:00:00\nSTOP: 2026-03-02 15:42:00\n"},
                       Log{tuesday, "START: 2026-03-03 08:00:00\nPAUSE: 2026-03-03 12:00:00\n"
                                    "RESUME: 2026-03-03 12:30:00\n"}};
    WorkHoursSummary summary = summaryOf(logs);

    // The RESUME at 12:30 has no end, so the timer's 90 minutes stand in for that last stretch, on
    // top of the 240 logged before the pause.
    summary.setTimer(WorkState::running, 90min);
    Day day = summary.day(tuesday);
    EXPECT_EQ(day.timer, WorkState::running);
    EXPECT_EQ(day.workedMinutes(), 240min + 90min);
    // Monday is exactly 462 minutes and adds 0, so the balance is Tuesday's 330 - 462 = -132.
    EXPECT_EQ(summary.balance(), 330min - 462min);
    EXPECT_EQ(summary.week(tuesday).total, 462min + 330min);
    // Only the day that holds the open period carries the timer's state.
    EXPECT_EQ(summary.day(kMonday).timer, WorkState::idle);

    // The timer says paused while the logs still run: that line cannot be paired.
    summary.setTimer(WorkState::paused, 0min);
    // The new timer state replaces the earlier one: the 90 minutes are gone, and the unmatched
    // RESUME is counted as unusable.
    day = summary.day(tuesday);
    EXPECT_EQ(day.timer, WorkState::idle);
    EXPECT_EQ(day.workedMinutes(), 240min);
    EXPECT_EQ(day.unusableLines, 1);

    WorkHoursSummary paused =
        summaryOf({Log{tuesday, "START: 2026-03-03 08:00:00\nPAUSE: 2026-03-03 12:00:00\n"}});
    // Here the logs end in a PAUSE, which agrees with the timer, so the day shows as paused and no
    // line is counted as unusable.
    paused.setTimer(WorkState::paused, 0min);
    EXPECT_EQ(paused.day(tuesday).timer, WorkState::paused);
    EXPECT_EQ(paused.day(tuesday).unusableLines, 0);

    // The first stretch of the day: the start comes from the logs, the time from the timer.
    WorkHoursSummary started = summaryOf({Log{tuesday, "START: 2026-03-03 08:00:00\n"}});
    started.setTimer(WorkState::running, 5min);
    EXPECT_EQ(hhmm(started.day(tuesday).firstStart), QStringLiteral("2026-03-03 08:00:00"));
    EXPECT_EQ(started.balance(), 5min - 462min);
}

TEST(WorkHoursSummary, AStretchIsAsLongAsWorkedAcrossSummerTime)
{
    // It needs a name: an unnamed temporary would put the old zone back at the end of this
    // statement.
    const ScopedTimeZone amsterdam("Europe/Amsterdam");
    // Clocks go forward at 02:00 on 29 March 2026 and back at 03:00 on 25 October.
    const struct
    {
        const char* name;
        std::vector<Log> logs;
        // Elapsed time, not the difference between the clock readings: 22:00 to 06:00 reads as 8
        // hours but lasts 7 in spring and 9 in autumn.
        std::chrono::minutes worked;
    } cases[] = {
        {"a night shift into spring",
         {{QDate(2026, 3, 28), "START: 2026-03-28 22:00:00\n"},
          {QDate(2026, 3, 29), "STOP: 2026-03-29 06:00:00\n"}},
         7h},
        {"a night shift into autumn",
         {{QDate(2026, 10, 24), "START: 2026-10-24 22:00:00\n"},
          {QDate(2026, 10, 25), "STOP: 2026-10-25 06:00:00\n"}},
         9h},
        {"the spring night itself",
         {{QDate(2026, 3, 29), "START: 2026-03-29 01:00:00\nSTOP: 2026-03-29 04:00:00\n"}},
         2h},
        {"the autumn night itself",
         {{QDate(2026, 10, 25), "START: 2026-10-25 01:00:00\nSTOP: 2026-10-25 09:00:00\n"}},
         9h},
        {"the night after",
         {{QDate(2026, 10, 26), "START: 2026-10-26 01:00:00\nSTOP: 2026-10-26 09:00:00\n"}},
         8h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkHoursSummary summary;
        for (const Log& log : c.logs)
            summary.addLog(log.date, QString::fromUtf8(log.lines));
        // The first log's date is the day the shift began, and that day holds the whole stretch
        // even when the stop is in the second log.
        EXPECT_EQ(summary.day(c.logs.front().date).workedMinutes(), c.worked);
    }
}

TEST(WorkHoursSummary, ReadsTheLogsOfAFolderInDateOrderWithoutWritingThem)
{
    QTemporaryDir folder;
    // The file is closed, and its content flushed, when the lambda returns. A failed ASSERT leaves
    // only the lambda, not the test.
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // Listed out of order on purpose: the night shift's pause is in the later log.
    write(QStringLiteral("worklog_2026-03-03.txt"), "PAUSE: 2026-03-03 02:00:00\n");
    write(QStringLiteral("worklog_2026-03-02.txt"), "START: 2026-03-02 22:00:00\n");
    write(QStringLiteral("worklog_notes.txt"), "START: 2026-03-04 08:00:00\n");
    write(QStringLiteral("state.txt"), "state:0\n");
    write(QStringLiteral("worklog_2026-03-05.txt"),
          "START: 2026-03-05 08:00:00\nSTOP: 2026-03-05 09:00:00\n");
    // With write permission alone the log exists but cannot be opened for reading, except by root.
    QFile::setPermissions(folder.filePath(QStringLiteral("worklog_2026-03-05.txt")), QFileDevice::WriteOwner);
    const QDateTime modified =
        QFileInfo(folder.filePath(QStringLiteral("worklog_2026-03-02.txt"))).lastModified();

    const WorkHoursSummary summary = WorkHoursSummary::read(folder.path());
    // 22:00 to 02:00 is 4 hours, which comes out only if the log of 2 March is taken before that
    // of 3 March.
    EXPECT_EQ(summary.day(kMonday).workedMinutes(), 4h);
    EXPECT_FALSE(summary.day(kMonday.addDays(2)).hasWork());
    // Root reads the log in spite of its permissions, so no problem is expected then. The
    // assertion is fatal because front() below needs an entry.
    ASSERT_EQ(summary.problems().size(), ::geteuid() == 0 ? 0 : 1);
    if (::geteuid() != 0) {
        EXPECT_TRUE(summary.problems().front().contains(QStringLiteral("worklog_2026-03-05.txt")));
    }
    // The five files written above and no more, so reading leaves nothing behind in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("worklog_2026-03-02.txt"))).lastModified(), modified);

    // A folder that does not exist reads as an empty summary, without a first day and without an
    // exception.
    EXPECT_FALSE(WorkHoursSummary::read(folder.filePath(QStringLiteral("missing"))).firstDay());
}

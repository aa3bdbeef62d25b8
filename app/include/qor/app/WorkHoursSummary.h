#pragma once

#include "qor/app/WorkState.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <map>
#include <optional>

namespace qor {

// The hours worked per day, read from the daily logs. Each running stretch (START or RESUME to the
// next PAUSE or STOP) counts for the day its work period began, so a night shift is one day. A line
// that cannot be paired costs only itself: it is counted on its day and skipped.
//
// What the logs cannot hold yet, the stretch that is still running, comes from the timer
// (setTimer), so today's figures follow the live clock.
class WorkHoursSummary
{
public:
    static constexpr std::chrono::minutes kWorkDay{462};
    static constexpr std::chrono::minutes kWorkWeek = 5 * kWorkDay;

    struct Day
    {
        QDate date;
        // The first start and the last stop of the day's stretches; the stop may lie on a later day.
        std::optional<QDateTime> firstStart;
        std::optional<QDateTime> lastStop;
        std::chrono::seconds worked{0};
        // Lines of the day's logs that could not be used.
        int unusableLines = 0;
        // The timer's work period, running or paused; idle for every other day.
        WorkState timer = WorkState::idle;

        bool hasWork() const { return firstStart.has_value(); }
        // Whole minutes: every figure shown and exported is made of them, so they add up.
        std::chrono::minutes workedMinutes() const;
        // The minutes worked beyond the work day; zero on a day without work.
        std::chrono::minutes difference() const;
    };

    // Monday to Sunday.
    struct Week
    {
        std::array<Day, 7> days;
        std::chrono::minutes total{0};
        // The sum of the days' differences: a day without work costs nothing.
        std::chrono::minutes balance{0};
    };

    // Reads every worklog_<yyyy-MM-dd>.txt in folder, in date order. A log that cannot be read
    // is named in problems(); the others are summed all the same. Never writes.
    static WorkHoursSummary read(const QString& folder);

    // Takes one day's log; the logs must come in date order, as a period runs on across them.
    void addLog(QDate logDate, QStringView content);
    void addProblem(const QString& problem) { _problems.append(problem); }

    // The timer as it is now: its state and, while running, how long the current stretch has run.
    void setTimer(WorkState state, std::chrono::seconds runningStretch);

    Day day(QDate date) const;
    // The week of date, Monday to Sunday.
    Week week(QDate date) const;
    // The minutes worked beyond the work days over every day with work.
    std::chrono::minutes balance() const;
    // The first day a log holds work or a line on; absent without logs.
    std::optional<QDate> firstDay() const;
    // The logs that could not be read, with why.
    const QStringList& problems() const { return _problems; }

    // The Monday of date's week.
    static QDate monday(QDate date);

private:
    // The work period the logs leave open, where the timer's state says what became of it.
    struct OpenPeriod
    {
        QDate day;
        // Present while a stretch runs: since when, and the log that said so.
        std::optional<QDateTime> runningSince;
        QDate sinceLog;
    };

    // A log's date-time text as the instant it names; invalid for a date or time that does not exist.
    QDateTime _dateTimeOf(QStringView text);
    // The local offset from UTC at the start of date, looked up once per date.
    int _midnightOffset(QDate date);
    void _take(QStringView event, const QDateTime& at, QDate logDate);
    void _close(const QDateTime& at);
    void _unusable(QDate logDate);
    // The day as the logs alone give it.
    const Day* _logged(QDate date) const;

    std::map<QDate, Day> _days;
    QHash<QDate, int> _midnightOffsets;
    std::optional<OpenPeriod> _open;
    std::optional<QDate> _firstLog;
    WorkState _timerState = WorkState::idle;
    std::chrono::seconds _runningStretch{0};
    QStringList _problems;
};

} // namespace qor

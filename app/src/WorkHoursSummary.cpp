#include "qor/app/WorkHoursSummary.h"

#include "qor/app/WorkLogFile.h"
#include "qor/core/QorFileExtension.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::minutes;
using std::chrono::seconds;

int digits(QStringView text)
{
    int value = 0;
    for (const QChar digit : text)
        value = value * 10 + digit.digitValue();
    return value;
}

// "yyyy-MM-dd" of the logs, which may have more year digits; an invalid date for anything else.
QDate dateOf(QStringView text)
{
    const qsizetype year = text.size() - 6;
    // More digits than a year of ours ever has would not fit the number read.
    if (year < 4 || year > 8 || text[year] != u'-' || text[year + 3] != u'-')
        return {};
    for (const qsizetype at : {year + 1, year + 2, year + 4, year + 5})
        if (!text[at].isDigit())
            return {};
    if (!std::all_of(text.begin(), text.begin() + year, [](QChar c) { return c.isDigit(); }))
        return {};
    return QDate(digits(text.first(year)), digits(text.sliced(year + 1, 2)),
                 digits(text.sliced(year + 4, 2)));
}

} // namespace

QDateTime WorkHoursSummary::_dateTimeOf(QStringView text)
{
    // Checked digit by digit by the line's pattern. Thousands of lines are read at once:
    // QDateTime::fromString would cost most of the time.
    const QStringView clock = text.last(8);
    const QDate date = dateOf(text.first(text.size() - 9));
    const QTime time(digits(clock.first(2)), digits(clock.sliced(3, 2)), digits(clock.last(2)));
    if (!date.isValid() || !time.isValid())
        return {};
    // Each local time costs the system a look at the time zone. A day whose midnights share their
    // offset from UTC has that offset all day long; only the few days summer time begins or ends
    // on look up each time of their own.
    const int offset = _midnightOffset(date);
    if (offset == _midnightOffset(date.addDays(1)))
        return QDateTime(date, time, Qt::OffsetFromUTC, offset);
    return QDateTime(date, time);
}

int WorkHoursSummary::_midnightOffset(QDate date)
{
    if (const auto found = _midnightOffsets.constFind(date); found != _midnightOffsets.constEnd())
        return *found;
    return *_midnightOffsets.insert(date, QDateTime(date, QTime(0, 0)).offsetFromUtc());
}

minutes WorkHoursSummary::Day::workedMinutes() const
{
    return duration_cast<minutes>(worked);
}

minutes WorkHoursSummary::Day::difference() const
{
    return hasWork() ? workedMinutes() - kWorkDay : minutes::zero();
}

WorkHoursSummary WorkHoursSummary::read(const QString& folder)
{
    WorkHoursSummary summary;
    const QDir logs(folder);
    std::vector<std::pair<QDate, QString>> files;
    for (const QString& name :
         logs.entryList({QStringLiteral("worklog_*.txt")}, QDir::Files | QDir::Hidden)) {
        const QDate date = dateOf(QStringView(name).sliced(8, name.size() - 12));
        if (date.isValid())
            files.emplace_back(date, logs.filePath(name));
    }
    std::sort(files.begin(), files.end());
    for (const auto& [date, path] : files) {
        QFile file(path);
        if (const std::optional<QString> failure = openRegularFile(file)) {
            summary.addProblem(QString::fromUtf8(fileError(QStringLiteral("read"), path, *failure).what()));
            continue;
        }
        const QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            summary.addProblem(
                QString::fromUtf8(fileError(QStringLiteral("read"), path, file.errorString()).what()));
            continue;
        }
        summary.addLog(date, QString::fromUtf8(content));
    }
    return summary;
}

void WorkHoursSummary::addLog(QDate logDate, QStringView content)
{
    if (!_firstLog)
        _firstLog = logDate;
    for (const QStringView line : content.split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<WorkLogFile::Entry> entry = WorkLogFile::parseEntry(line);
        const QDateTime at = entry ? _dateTimeOf(entry->text) : QDateTime();
        if (at.isValid())
            _take(entry->event, at, logDate);
        else
            _unusable(logDate);
    }
}

void WorkHoursSummary::_take(QStringView event, const QDateTime& at, QDate logDate)
{
    const bool running = _open && _open->runningSince;
    if (event == u"START" || event == u"RESUME") {
        // Two starts in a row: when the first one ended is not known.
        if (running)
            _unusable(_open->sinceLog);
        // A resume without its period's start still opens a stretch that can be paired.
        const QDate periodDay = event == u"START" || !_open ? at.date() : _open->day;
        _open = OpenPeriod{periodDay, at, logDate};
    } else if (event == u"PAUSE" || event == u"STOP") {
        if (running && at >= *_open->runningSince)
            _close(at);
        else if (event == u"PAUSE" || running)
            // A pause of nothing running, or a stop before its start.
            return _unusable(logDate);
        // A stop ends the period, also a paused one; a reset of an idle timer stops nothing.
        if (event == u"STOP")
            _open.reset();
    } else {
        _unusable(logDate);
    }
}

void WorkHoursSummary::_close(const QDateTime& at)
{
    Day& day = _days[_open->day];
    day.date = _open->day;
    const QDateTime& since = *_open->runningSince;
    day.worked += seconds(since.secsTo(at));
    if (!day.firstStart || since < *day.firstStart)
        day.firstStart = since;
    if (!day.lastStop || at > *day.lastStop)
        day.lastStop = at;
    _open->runningSince.reset();
}

void WorkHoursSummary::_unusable(QDate logDate)
{
    Day& day = _days[logDate];
    day.date = logDate;
    ++day.unusableLines;
}

void WorkHoursSummary::setTimer(WorkState state, seconds runningStretch)
{
    _timerState = state;
    _runningStretch = runningStretch;
}

const WorkHoursSummary::Day* WorkHoursSummary::_logged(QDate date) const
{
    const auto found = _days.find(date);
    return found == _days.end() ? nullptr : &found->second;
}

WorkHoursSummary::Day WorkHoursSummary::day(QDate date) const
{
    const Day* logged = _logged(date);
    Day day = logged ? *logged : Day{};
    day.date = date;
    if (!_open || _open->day != date)
        return day;
    if (_open->runningSince && _timerState == WorkState::running) {
        day.timer = WorkState::running;
        day.worked += _runningStretch;
        if (!day.firstStart || *_open->runningSince < *day.firstStart)
            day.firstStart = _open->runningSince;
    } else if (_open->runningSince) {
        // The logs say running, the timer does not: the stretch has no end to pair it with.
        ++day.unusableLines;
    } else if (_timerState == WorkState::paused) {
        day.timer = WorkState::paused;
    }
    return day;
}

WorkHoursSummary::Week WorkHoursSummary::week(QDate date) const
{
    Week week;
    const QDate first = monday(date);
    for (int index = 0; index < 7; ++index) {
        Day& day = week.days.at(std::size_t(index));
        day = this->day(first.addDays(index));
        week.total += day.workedMinutes();
        week.balance += day.difference();
    }
    return week;
}

minutes WorkHoursSummary::balance() const
{
    minutes balance{0};
    for (const auto& [date, logged] : _days)
        balance += logged.difference();
    // The day the timer adds to counts as it is now.
    if (_open) {
        const Day* logged = _logged(_open->day);
        balance += day(_open->day).difference() - (logged ? logged->difference() : minutes::zero());
    }
    return balance;
}

std::optional<QDate> WorkHoursSummary::firstDay() const
{
    std::optional<QDate> first = _firstLog;
    if (!_days.empty() && (!first || _days.begin()->first < *first))
        first = _days.begin()->first;
    return first;
}

QDate WorkHoursSummary::monday(QDate date)
{
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace qor

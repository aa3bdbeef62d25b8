#include "qor/app/WorkTimeTracker.h"

#include "qor/app/WorkLogFile.h"
#include "qor/core/QorDebugPrint.h"
#include "qor/core/QorFileExtension.h"
#include "qor/core/QorFileProblems.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorPaths.h"
#include "qor/core/QorStringExtension.h"
#include "qor/core_ui/QorKeyValueStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace qor {

namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::seconds;

QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QorLogger& logger()
{
    return QorLogger::named(QStringLiteral("WorkTimeTracker"));
}

// A date-time text of the log and the state file, read back.
QDateTime fromDateTimeText(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// How a date text of the state file lies to today's: below zero before it, zero on it, above
// zero after it. A text that is no date counts as an earlier day.
int dayOrder(const QString& day, const QString& today)
{
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    const QDate todayDate = QDate::fromString(today, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || !todayDate.isValid())
        return -1;
    return date < todayDate ? -1 : date == todayDate ? 0 : 1;
}

// True when a date-time text of the log lies before the start of the saved work period.
bool beforeSessionStart(const QString& logged, const std::optional<QString>& sessionStart)
{
    if (!sessionStart)
        return false;
    const QDateTime line = fromDateTimeText(logged);
    const QDateTime start = fromDateTimeText(*sessionStart);
    return line.isValid() && start.isValid() && line < start;
}

} // namespace

WorkTimeTracker::WorkTimeTracker(QorClock clock, ServerChoice server, std::function<QString()> homeFolder,
                                 QorSteadyClocks steadyClocks)
    : MultipressWrapper(std::move(clock), std::move(server)), _homeFolder(std::move(homeFolder)),
      _steadyClocks(std::move(steadyClocks))
{
    _clockCheckTimer.setInterval(kClockCheckPeriod);
    QObject::connect(&_clockCheckTimer, &QTimer::timeout, this, [this] { _clockIsBehind(); });
    if (!_homeFolder)
        _homeFolder = [] { return QorPaths::home(); };
}

WorkTimeTracker::~WorkTimeTracker() = default;

void WorkTimeTracker::initialize()
{
    _loadState();
    try {
        _setBookingJournal(MultipressBookingJournal(_getAppDirectory() + QStringLiteral("/bookings.json")));
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error opening the bookings journal: ") + errorText(error));
    }
    _loadEmployees();
}

QCoro::Task<> WorkTimeTracker::start()
{
    _forgetPeriod();
    const QorInstant now = _now();
    _startTime = now;
    _startBoot = _steadyClocks.boot();
    _stamped(now);
    _sessionStartTime = _formatDateTime(now);
    _sessionDate = _formatDate(now);
    state.setValue(WorkState::running);
    _zeroCounters();
    _writeLog(QStringLiteral("START"), *_sessionStartTime);
    _saveState();
    _startTimer();
    co_await _startOperation(MultipressBooking::Transition::start, now);
}

QCoro::Task<> WorkTimeTracker::pause()
{
    if (state.value() != WorkState::running)
        co_return;
    const auto [openedAt, at] = _pauseAfter(_stretch());
    co_await _stopOperation(MultipressBooking::Transition::pause, at, openedAt);
}

QCoro::Task<> WorkTimeTracker::resume()
{
    if (state.value() != WorkState::paused || _clockIsBehind())
        co_return;
    // Paused overnight: this is the start of a new day, not more of yesterday's.
    if (_endStalePeriod()) {
        co_await start();
        co_return;
    }
    const QorInstant now = _stamp();
    _startTime = now;
    _startBoot = _steadyClocks.boot();
    _stamped(now);
    state.setValue(WorkState::running);
    _writeLog(QStringLiteral("RESUME"), _formatDateTime(now), now);
    _saveState();
    _startTimer();
    co_await _startOperation(MultipressBooking::Transition::resume, now);
}

QCoro::Task<> WorkTimeTracker::reset()
{
    const QorInstant now = _stamp();
    const std::optional<QorInstant> openedAt =
        state.value() == WorkState::running ? _startTime : std::optional<QorInstant>();
    _writeLog(QStringLiteral("STOP"), _formatDateTime(now), now);
    _stopTimer();
    _clearWorkPeriod();
    _clearState();
    co_await _stopOperation(MultipressBooking::Transition::reset, now, openedAt);
}

void WorkTimeTracker::keepCounting()
{
    // A sleep counted as work that made the run very long answers that question too.
    if (_stretch() >= kRunToAskAbout)
        _askedAboutLongRun = true;
    question.setValue(std::nullopt);
}

QCoro::Task<> WorkTimeTracker::pauseAtQuestion()
{
    const std::optional<WorkTimeQuestion> asked = question.value();
    question.setValue(std::nullopt);
    if (!asked || state.value() != WorkState::running)
        co_return;
    const auto [openedAt, at] = _pauseAfter(std::min(asked->stretchAtPause, _stretch()));
    // Paused before the last tick: what is left of the work day follows the time counted.
    const microseconds remaining = kWorkDay - _accumulatedTime;
    remainingTime.setValue(remaining);
    overtimeReached.setValue(remaining < microseconds::zero());
    // Slept into the next work day: the old period ends at the pause and today starts idle.
    _endStalePeriod();
    co_await _stopOperation(MultipressBooking::Transition::pause, at, openedAt);
}

std::pair<std::optional<QorInstant>, QorInstant> WorkTimeTracker::_pauseAfter(microseconds stretch)
{
    const std::optional<QorInstant> openedAt = _startTime;
    const QorInstant at = _startTime ? *_startTime + stretch : _stamp();
    const microseconds bootAt = _startBoot ? *_startBoot + stretch : _steadyClocks.boot();
    _pauseTime = at;
    state.setValue(WorkState::paused);
    _stopTimer();
    if (_startTime) {
        _accumulatedTime += stretch;
        elapsedTime.setValue(_accumulatedTime);
    }
    _startTime.reset();
    _startBoot.reset();
    _lastStamp = at;
    _lastStampBoot = bootAt;
    question.setValue(std::nullopt);
    _writeLog(QStringLiteral("PAUSE"), _formatDateTime(at), at);
    _saveState();
    return {openedAt, at};
}

microseconds WorkTimeTracker::_stretch() const
{
    return _startBoot ? _steadyClocks.boot() - *_startBoot : microseconds::zero();
}

QorInstant WorkTimeTracker::_stamp() const
{
    if (_startTime && _startBoot)
        return *_startTime + _stretch();
    const QorInstant wall = _now();
    if (_lastStamp && wall < *_lastStamp)
        return *_lastStamp + (_steadyClocks.boot() - _lastStampBoot);
    return wall;
}

void WorkTimeTracker::_stamped(QorInstant stamp)
{
    _lastStamp = stamp;
    _lastStampBoot = _steadyClocks.boot();
    _lastTickBoot = _lastStampBoot;
    _lastTickMonotonic = _steadyClocks.monotonic();
}

bool WorkTimeTracker::_endStalePeriod()
{
    if (state.value() != WorkState::paused || !_sessionDate)
        return false;
    const QorInstant now = _now();
    const QString today = _formatDate(now);
    if (dayOrder(*_sessionDate, today) >= 0)
        return false;
    // A night shift's break continues the shift.
    if (_pauseTime && now - *_pauseTime < kPauseThatEndsTheDay)
        return false;
    _stopTimer();
    _clearWorkPeriod();
    _sessionDate = today;
    _clearState();
    _saveState();
    return true;
}

bool WorkTimeTracker::_clockIsBehind()
{
    if (!clockBehindSavedWork.value())
        return false;
    if (_sessionDate && dayOrder(*_sessionDate, _formatDate(_now())) > 0)
        return true;
    clockBehindSavedWork.setValue(std::nullopt);
    _clockCheckTimer.stop();
    return false;
}

QCoro::Task<> WorkTimeTracker::loadOperations()
{
    return _queue.run([this] { return _loadOperations(); });
}

QCoro::Task<> WorkTimeTracker::saveConfiguration()
{
    return _saveConfiguration();
}

void WorkTimeTracker::retryFileWrites()
{
    if (QorFileProblems::instance().has(QorFileProblems::File::state))
        _saveState();
    else
        _retryUnsaved();
}

void WorkTimeTracker::_retryUnsaved()
{
    try {
        _logBacklog.flush();
        QorFileProblems::instance().clear(QorFileProblems::File::log);
    } catch (const std::exception& error) {
        QorFileProblems::instance().report(QorFileProblems::File::log, error);
    }
    if (QorFileProblems::instance().has(QorFileProblems::File::journal))
        _saveJournal();
    QorKeyValueStore::retryUnsaved();
}

void WorkTimeTracker::dispose()
{
    _disposed = true;
    _stopTimer();
    _clockCheckTimer.stop();
    elapsedTime.dispose();
    remainingTime.dispose();
    state.dispose();
    overtimeReached.dispose();
    question.dispose();
    clockBehindSavedWork.dispose();
    if (_httpClient)
        _httpClient->close(true);
}

void WorkTimeTracker::_startTimer()
{
    _stopTimer();
    _timer = std::make_unique<QTimer>();
    _timer->setInterval(kTickPeriod);
    QObject::connect(_timer.get(), &QTimer::timeout, _timer.get(), [this] { _onTimer(); });
    _timer->start();
}

void WorkTimeTracker::_stopTimer()
{
    _timer.reset();
}

void WorkTimeTracker::_onTimer()
{
    // The tick's work runs after the timer's callback has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (_disposed || !_startBoot)
                return;
            _askAboutTime(_steadyClocks.boot());
            _updateTime();
            if (toLocalDateTime(_now()).time().second() % 10 == 0)
                _saveState();
        },
        Qt::QueuedConnection);
}

void WorkTimeTracker::_updateTime()
{
    if (!_startTime)
        return;
    elapsedTime.setValue(_accumulatedTime + _stretch());
    const microseconds remaining = kWorkDay - elapsedTime.value();
    remainingTime.setValue(remaining);
    if (!overtimeReached.value() && remaining < microseconds::zero())
        overtimeReached.setValue(true);
}

void WorkTimeTracker::_askAboutTime(microseconds boot)
{
    const microseconds monotonic = _steadyClocks.monotonic();
    // The boot clock ran on while the monotonic one stood still: the computer slept.
    const microseconds slept = (boot - _lastTickBoot) - (monotonic - _lastTickMonotonic);
    const microseconds stretchBefore = _lastTickBoot - *_startBoot;
    _lastTickBoot = boot;
    _lastTickMonotonic = monotonic;
    if (question.value() || !_startTime)
        return;
    if (slept > kSleepToAskAbout) {
        const QorInstant since = *_startTime + stretchBefore;
        question.setValue(
            WorkTimeQuestion{WorkTimeQuestion::Kind::slept, since, since + slept, stretchBefore, since});
    } else if (!_askedAboutLongRun && boot - *_startBoot >= kRunToAskAbout) {
        _askedAboutLongRun = true;
        // Paused where the work day was full; at the stretch's start when it began in overtime.
        const microseconds full = std::max(microseconds::zero(), kWorkDay - _accumulatedTime);
        question.setValue(WorkTimeQuestion{WorkTimeQuestion::Kind::longRun, *_startTime, _stamp(), full,
                                           *_startTime + full});
    }
}

void WorkTimeTracker::_zeroCounters()
{
    _accumulatedTime = microseconds::zero();
    elapsedTime.setValue(microseconds::zero());
    remainingTime.setValue(kWorkDay);
    overtimeReached.setValue(false);
}

void WorkTimeTracker::_forgetPeriod()
{
    _pauseTime.reset();
    _lastStamp.reset();
    _askedAboutLongRun = false;
    question.setValue(std::nullopt);
    clockBehindSavedWork.setValue(std::nullopt);
    _clockCheckTimer.stop();
}

void WorkTimeTracker::_clearWorkPeriod()
{
    _forgetPeriod();
    _startTime.reset();
    _startBoot.reset();
    _sessionStartTime.reset();
    _sessionDate.reset();
    _zeroCounters();
    state.setValue(WorkState::idle);
}

QString WorkTimeTracker::logFolder() const
{
    return withParent(QDir(QStringLiteral("worklogs")), QDir(_homeFolder())).path();
}

QString WorkTimeTracker::_getAppDirectory() const
{
    const QDir folder(logFolder());
    errno = 0;
    if (!QDir().mkpath(folder.path())) {
        // What the last mkdir said; a file in the folder's place says nothing.
        const int reason = errno != 0 && errno != EEXIST ? errno : ENOTDIR;
        throw fileError(QStringLiteral("create the folder"), folder.path(), qt_error_string(reason), reason);
    }
    return folder.path();
}

WorkStateFile WorkTimeTracker::_stateFile() const
{
    return WorkStateFile(_getAppDirectory() + QStringLiteral("/state.txt"));
}

void WorkTimeTracker::_saveState()
{
    _retryUnsaved();
    try {
        const seconds elapsed = duration_cast<seconds>(elapsedTime.value());
        // The pause's moment tells a later start how long the period has been paused.
        const bool paused = state.value() == WorkState::paused;
        _stateFile().write(WorkStateFile::Values{state.value(), elapsed, elapsed, _startTime,
                                                 _sessionStartTime, _sessionDate,
                                                 paused ? _pauseTime : std::nullopt});
        QorFileProblems::instance().clear(QorFileProblems::File::state);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error saving state: ") + errorText(error));
        QorFileProblems::instance().report(QorFileProblems::File::state, error);
    }
}

void WorkTimeTracker::_loadState()
{
    WorkStateFile::Values values;
    bool fileFound = false;
    bool complete = true;
    std::optional<QorInstant> saved;
    try {
        const WorkStateFile file = _stateFile();
        fileFound = file.exists();
        if (fileFound) {
            saved = fromLocalDateTime(QFileInfo(file.path()).lastModified());
            file.readInto(values);
        }
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error loading state: ") + errorText(error));
        complete = false;
    }
    _takeStateValues(values);
    // After a load that broke off, the fields read so far stand: the saved elapsed seconds alone
    // do not override them.
    if (complete && values.elapsedTimeSeconds) {
        _accumulatedTime = *values.elapsedTimeSeconds;
        elapsedTime.setValue(_accumulatedTime);
        _startTime.reset();
    }
    _mendFromLog(fileFound);
    // The last save of a timer that still ran: no earlier than its running stretch began. A clock
    // that is behind now does not move it: the file's time is the truer one.
    if (saved && values.startTime)
        saved = std::max(*saved, *values.startTime);
    _settleLoadedState(saved, values.startTime);
}

void WorkTimeTracker::_mendFromLog(bool stateFileFound)
{
    // Each transition syncs its log line before it writes the state file, so after a crash between
    // the two the log holds the last transition the user saw.
    std::optional<WorkLogFile::Entry> last;
    try {
        last = WorkLogFile(_getLogFile()).lastEntry();
    } catch (const std::exception&) {
        return;
    }
    if (!last)
        return;
    const QString today = _formatDate(_now());
    // The crash came before the logged pause or reset was booked: it is booked now, at its time.
    const auto bookLate = [this, &last] {
        if (const QDateTime logged = fromDateTimeText(last->text); logged.isValid())
            _interrupted = Interruption{fromLocalDateTime(logged), std::nullopt};
    };
    const auto mended = [&last](const QString& what) {
        debugPrint(QStringLiteral("Mended the timer state after \"%1: %2\" in today's log: %3")
                       .arg(last->event, last->text, what));
    };
    // A STOP older than the saved work period ended an earlier one: the start of the saved one
    // was not logged (a log that could not be written then).
    if (last->event == u"STOP" && stateFileFound && !beforeSessionStart(last->text, _sessionStartTime)) {
        _clearWorkPeriod();
        _clearState();
        bookLate();
        mended(QStringLiteral("finished the reset"));
    } else if ((last->event == u"START" || last->event == u"RESUME") &&
               (!stateFileFound || state.value() == WorkState::idle)) {
        if (last->event == u"START" || !_sessionStartTime || _sessionDate != today)
            _sessionStartTime = last->text;
        _sessionDate = today;
        _startTime.reset();
        state.setValue(WorkState::paused);
        // Nothing was saved after the line, so no time is counted after it: the log says so too,
        // and pairs the line as every reader of the logs expects.
        if (const QDateTime logged = fromDateTimeText(last->text); logged.isValid()) {
            _pauseTime = fromLocalDateTime(logged);
            _writeLog(QStringLiteral("PAUSE"), last->text, _pauseTime);
        }
        _saveState();
        mended(stateFileFound ? QStringLiteral("the state file said idle, now paused")
                              : QStringLiteral("there was no state file, now paused"));
    } else if (last->event == u"PAUSE" && state.value() == WorkState::running) {
        // Also over a file of an earlier day: the period ran past midnight and paused today.
        _startTime.reset();
        state.setValue(WorkState::paused);
        bookLate();
        if (_interrupted)
            _pauseTime = _interrupted->at;
        _saveState();
        mended(QStringLiteral("the state file said running, now paused"));
    }
}

void WorkTimeTracker::_settleLoadedState(std::optional<QorInstant> saved,
                                         std::optional<QorInstant> savedStart)
{
    // A restart never resumes on its own: the time since the last save is not counted. This holds
    // for a file that broke off after "state:1" too, or the screen would show a clock standing still.
    // The last run ended while the timer ran: its time ends at the last save, in the log of that
    // day and in MultiPress as well.
    const bool interrupted = state.value() == WorkState::running;
    if (interrupted) {
        state.setValue(WorkState::paused);
        _startTime.reset();
        if (saved) {
            _writeLog(QStringLiteral("PAUSE"), _formatDateTime(*saved), *saved);
            _interrupted = Interruption{*saved, savedStart};
            _pauseTime = saved;
        }
    }
    // A file without the pause's moment was last saved by the pause.
    if (state.value() == WorkState::paused && !_pauseTime)
        _pauseTime = saved;
    if (_pauseTime) {
        _lastStamp = _pauseTime;
        _lastStampBoot = _steadyClocks.boot();
    }
    if (_sessionDate && dayOrder(*_sessionDate, _formatDate(_now())) > 0) {
        // Saved on a day that has not come yet: the clock is wrong, not the work. Kept as it is.
        clockBehindSavedWork.setValue(saved.value_or(_now()));
        _clockCheckTimer.start();
    } else if (_endStalePeriod()) {
        return;
    }
    // Saved as paused: a second restart must not end that time once more.
    if (interrupted && saved)
        _saveState();
    const microseconds remaining = kWorkDay - elapsedTime.value();
    remainingTime.setValue(remaining);
    overtimeReached.setValue(remaining < microseconds::zero());
}

void WorkTimeTracker::_takeStateValues(const WorkStateFile::Values& values)
{
    if (values.state)
        state.setValue(*values.state);
    if (values.accumulatedTime) {
        _accumulatedTime = *values.accumulatedTime;
        elapsedTime.setValue(_accumulatedTime);
    }
    if (values.startTime)
        _startTime = values.startTime;
    if (values.sessionStartTime)
        _sessionStartTime = values.sessionStartTime;
    if (values.sessionDate)
        _sessionDate = values.sessionDate;
    if (values.pauseTime)
        _pauseTime = values.pauseTime;
}

void WorkTimeTracker::_clearState()
{
    try {
        _stateFile().remove();
    } catch (const std::exception& failure) {
        error(logger(), QStringLiteral("Error clearing state: ") + errorText(failure));
    }
}

QString WorkTimeTracker::_getLogFile() const
{
    return _logFileOf(_now());
}

QString WorkTimeTracker::_logFileOf(QorInstant day) const
{
    return _getAppDirectory() + QStringLiteral("/worklog_") + _formatDate(day) + QStringLiteral(".txt");
}

void WorkTimeTracker::_writeLog(const QString& event, const QString& text, std::optional<QorInstant> day)
{
    try {
        _logBacklog.append([this, day = day.value_or(_now())] { return _logFileOf(day); },
                           event + QStringLiteral(": ") + text);
        QorFileProblems::instance().clear(QorFileProblems::File::log);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Error writing log: ") + errorText(error));
        QorFileProblems::instance().report(QorFileProblems::File::log, error);
    }
}

QString WorkTimeTracker::_formatDate(QorInstant dateTime)
{
    const QDate date = toLocalDateTime(dateTime).date();
    return QString::number(date.year()) + QLatin1Char('-') + twoDigits(date.month()) + QLatin1Char('-') +
           twoDigits(date.day());
}

QString WorkTimeTracker::_formatTime(QorInstant dateTime)
{
    const QTime time = toLocalDateTime(dateTime).time();
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':') +
           twoDigits(time.second());
}

QString WorkTimeTracker::_formatDateTime(QorInstant dateTime)
{
    return _formatDate(dateTime) + QLatin1Char(' ') + _formatTime(dateTime);
}

} // namespace qor

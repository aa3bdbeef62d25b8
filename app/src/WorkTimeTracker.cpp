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

WorkTimeTracker::WorkTimeTracker(QorClock clock, ServerChoice server, std::function<QString()> homeFolder)
    : MultipressWrapper(std::move(clock), std::move(server)), _homeFolder(std::move(homeFolder))
{
    if (!_homeFolder)
        _homeFolder = [] {
            // Only the home folder is needed. A first folder resolution that fails on a later
            // folder (a home without Documents or Downloads) has resolved home already; that
            // failure must not cost the saved session or a log line.
            try {
                return QorPaths::instance().home();
            } catch (const std::exception&) {
                return QorPaths::instance().home();
            }
        };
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
    const QorInstant now = _now();
    _startTime = now;
    _sessionStartTime = _formatDateTime(now);
    _sessionDate = _formatDate(now);
    state.setValue(WorkState::running);
    _zeroCounters();
    _writeLog(QStringLiteral("START"), *_sessionStartTime);
    _saveState();
    _startTimer();
    co_await _startOperation(MultipressBooking::Transition::start);
}

QCoro::Task<> WorkTimeTracker::pause()
{
    if (state.value() != WorkState::running)
        co_return;
    const QorInstant now = _now();
    _pauseTime = now;
    state.setValue(WorkState::paused);
    _stopTimer();
    if (_startTime) {
        _accumulatedTime += now - *_startTime;
        elapsedTime.setValue(_accumulatedTime);
    }
    _startTime.reset();
    _writeLog(QStringLiteral("PAUSE"), _formatDateTime(now));
    _saveState();
    co_await _stopOperation(MultipressBooking::Transition::pause);
}

QCoro::Task<> WorkTimeTracker::resume()
{
    if (state.value() != WorkState::paused)
        co_return;
    const QorInstant now = _now();
    _startTime = now;
    state.setValue(WorkState::running);
    _writeLog(QStringLiteral("RESUME"), _formatDateTime(now));
    _saveState();
    _startTimer();
    co_await _startOperation(MultipressBooking::Transition::resume);
}

QCoro::Task<> WorkTimeTracker::reset()
{
    const QorInstant now = _now();
    _writeLog(QStringLiteral("STOP"), _formatDateTime(now));
    _stopTimer();
    _clearWorkPeriod();
    _clearState();
    co_await _stopOperation(MultipressBooking::Transition::reset);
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
    elapsedTime.dispose();
    remainingTime.dispose();
    state.dispose();
    overtimeReached.dispose();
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
            if (_disposed)
                return;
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
    elapsedTime.setValue(_accumulatedTime + (_now() - *_startTime));
    const microseconds remaining = kWorkDay - elapsedTime.value();
    remainingTime.setValue(remaining);
    if (!overtimeReached.value() && remaining < microseconds::zero())
        overtimeReached.setValue(true);
}

void WorkTimeTracker::_zeroCounters()
{
    _accumulatedTime = microseconds::zero();
    elapsedTime.setValue(microseconds::zero());
    remainingTime.setValue(kWorkDay);
    overtimeReached.setValue(false);
}

void WorkTimeTracker::_clearWorkPeriod()
{
    _startTime.reset();
    _pauseTime.reset();
    _sessionStartTime.reset();
    _sessionDate.reset();
    _zeroCounters();
    state.setValue(WorkState::idle);
}

QString WorkTimeTracker::_getAppDirectory() const
{
    const QDir folder = withParent(QDir(QStringLiteral("worklogs")), QDir(_homeFolder()));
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
        _stateFile().write(WorkStateFile::Values{state.value(), elapsed, elapsed, _startTime,
                                                 _sessionStartTime, _sessionDate});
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
    // The last save of a timer that still ran: no earlier than its running stretch began, and not
    // in the future of a clock that was set back.
    if (saved && values.startTime)
        saved = std::max(*saved, *values.startTime);
    if (saved)
        saved = std::min(*saved, _now());
    _settleLoadedState(saved);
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
            _interruptedAt = fromLocalDateTime(logged);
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
        _saveState();
        mended(stateFileFound ? QStringLiteral("the state file said idle, now paused")
                              : QStringLiteral("there was no state file, now paused"));
    } else if (last->event == u"PAUSE" && state.value() == WorkState::running &&
               _sessionDate.value_or(today) == today) {
        _startTime.reset();
        state.setValue(WorkState::paused);
        _saveState();
        bookLate();
        mended(QStringLiteral("the state file said running, now paused"));
    }
}

void WorkTimeTracker::_settleLoadedState(std::optional<QorInstant> saved)
{
    // The last run ended while the timer ran: its time ends at the last save, in the log of that
    // day and in MultiPress as well.
    if (state.value() == WorkState::running && saved) {
        _writeLog(QStringLiteral("PAUSE"), _formatDateTime(*saved), *saved);
        _interruptedAt = saved;
    }
    if (_sessionDate && *_sessionDate != _formatDate(_now())) {
        // A work period of an earlier day: this day starts fresh.
        _stopTimer();
        _clearWorkPeriod();
        _sessionDate = _formatDate(_now());
        _clearState();
        _saveState();
        return;
    }
    // A restart never resumes on its own: the time since the last save is not counted. This holds
    // for a file that broke off after "state:1" too, or the screen would show a clock standing still.
    if (state.value() == WorkState::running) {
        state.setValue(WorkState::paused);
        _startTime.reset();
        // Saved as paused: a second restart must not end that time once more.
        if (saved)
            _saveState();
    }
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

#pragma once

#include "qor/app/WorkLogBacklog.h"
#include "qor/app/WorkState.h"
#include "qor/app/WorkStateFile.h"
#include "qor/core/QorTime.h"
#include "qor/multipress/MultipressWrapper.h"
#include "qor/state/QorValueNotifier.h"

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

// The work timer: measures one work day against a fixed length, survives restarts through the
// state file, logs every transition to the daily log and reports it to the connector.
class WorkTimeTracker : public MultipressWrapper
{
public:
    static constexpr std::chrono::microseconds kWorkDay = std::chrono::seconds(27720);
    static constexpr std::chrono::milliseconds kTickPeriod{1000};

    // homeFolder gives the folder that holds "worklogs"; by default the user's home folder.
    explicit WorkTimeTracker(QorClock clock = systemClock(), ServerChoice server = liveServer(),
                             std::function<QString()> homeFolder = {});
    ~WorkTimeTracker() override;

    QorValueNotifier<std::chrono::microseconds> elapsedTime{std::chrono::microseconds::zero()};
    QorValueNotifier<std::chrono::microseconds> remainingTime{kWorkDay};
    QorValueNotifier<WorkState> state{WorkState::idle};
    QorValueNotifier<bool> overtimeReached{false};

    // The one-second tick; present exactly while running.
    QTimer* timer() const { return _timer.get(); }
    const std::optional<QorInstant>& startTime() const { return _startTime; }
    const std::optional<QorInstant>& pauseTime() const { return _pauseTime; }
    std::chrono::microseconds accumulatedTime() const { return _accumulatedTime; }
    const std::optional<QString>& sessionStartTime() const { return _sessionStartTime; }
    const std::optional<QString>& sessionDate() const { return _sessionDate; }

    void initialize();
    QCoro::Task<> start();
    QCoro::Task<> pause();
    QCoro::Task<> resume();
    QCoro::Task<> reset();
    QCoro::Task<> loadOperations();
    QCoro::Task<> saveConfiguration();
    // Writes again what could not be written: the state, the waiting log lines, the journal and
    // the preferences. Every save does it too.
    void retryFileWrites();
    void dispose();

private:
    // The waiting log lines, the journal and the preferences that could not be written before.
    void _retryUnsaved();
    void _startTimer();
    void _stopTimer();
    void _onTimer();
    void _updateTime();
    // Zero counters and a full work day ahead.
    void _zeroCounters();
    // Ends the work period: no times, zero counters, idle.
    void _clearWorkPeriod();

    QString _getAppDirectory() const;
    WorkStateFile _stateFile() const;
    void _saveState();
    void _loadState();
    // Takes the fields a state file held, also when reading it stopped early.
    void _takeStateValues(const WorkStateFile::Values& values);
    // Brings the loaded state in line with the last line of today's log, which a crash between
    // the two writes of a transition can leave ahead of the state file.
    void _mendFromLog(bool stateFileFound);
    // A restart comes back paused on the same day and idle on a later one. A timer that still ran
    // when the last run ended is paused at `saved`, the moment it was last saved: in the log and
    // in MultiPress.
    void _settleLoadedState(std::optional<QorInstant> saved);
    void _clearState();
    QString _getLogFile() const;
    // The log of the day of `day`.
    QString _logFileOf(QorInstant day) const;
    // Appends to the log of the day of `day`, today's when absent.
    void _writeLog(const QString& event, const QString& text, std::optional<QorInstant> day = std::nullopt);
    static QString _formatDate(QorInstant dateTime);
    static QString _formatTime(QorInstant dateTime);
    static QString _formatDateTime(QorInstant dateTime);

    std::function<QString()> _homeFolder;
    WorkLogBacklog _logBacklog;
    std::unique_ptr<QTimer> _timer;
    std::optional<QorInstant> _startTime;
    std::optional<QorInstant> _pauseTime;
    std::chrono::microseconds _accumulatedTime{0};
    std::optional<QString> _sessionStartTime;
    std::optional<QString> _sessionDate;
    bool _disposed = false;
};

} // namespace qor

#pragma once

#include "qor/app/WorkLogBacklog.h"
#include "qor/app/WorkState.h"
#include "qor/app/WorkStateFile.h"
#include "qor/app/WorkTimeQuestion.h"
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
//
// Time worked is measured on a steady clock that counts while the computer sleeps; the wall clock
// only stamps the log, the state file and the bookings. A work period belongs to the day it began,
// so a night shift runs on across midnight.
class WorkTimeTracker : public MultipressWrapper
{
public:
    static constexpr std::chrono::microseconds kWorkDay = std::chrono::seconds(27720);
    static constexpr std::chrono::milliseconds kTickPeriod{1000};
    // A shorter sleep while running counts as work without asking.
    static constexpr std::chrono::microseconds kSleepToAskAbout = std::chrono::minutes(10);
    // A period of an earlier day paused for this long is over: the next action starts a new day.
    static constexpr std::chrono::microseconds kPauseThatEndsTheDay = std::chrono::hours(8);
    // A running stretch this long is asked about once per work period.
    static constexpr std::chrono::microseconds kRunToAskAbout = std::chrono::hours(12);
    // How often the clock is looked at while it is behind the saved work.
    static constexpr std::chrono::milliseconds kClockCheckPeriod{60000};

    // homeFolder gives the folder that holds "worklogs"; by default the user's home folder.
    explicit WorkTimeTracker(QorClock clock = systemClock(), ServerChoice server = liveServer(),
                             std::function<QString()> homeFolder = {},
                             QorSteadyClocks steadyClocks = QorSteadyClocks::system());
    ~WorkTimeTracker() override;

    QorValueNotifier<std::chrono::microseconds> elapsedTime{std::chrono::microseconds::zero()};
    QorValueNotifier<std::chrono::microseconds> remainingTime{kWorkDay};
    QorValueNotifier<WorkState> state{WorkState::idle};
    QorValueNotifier<bool> overtimeReached{false};
    // A question about time that may not have been work; absent when there is none.
    QorValueNotifier<std::optional<WorkTimeQuestion>> question{std::nullopt};
    // When the saved work was last saved, while the computer's clock is behind its day: the timer
    // then stays paused, and nothing is rewritten, until the clock is right or the user resets.
    QorValueNotifier<std::optional<QorInstant>> clockBehindSavedWork{std::nullopt};

    // The one-second tick; present exactly while running.
    QTimer* timer() const { return _timer.get(); }
    const std::optional<QorInstant>& startTime() const { return _startTime; }
    const std::optional<QorInstant>& pauseTime() const { return _pauseTime; }
    std::chrono::microseconds accumulatedTime() const { return _accumulatedTime; }
    const std::optional<QString>& sessionStartTime() const { return _sessionStartTime; }
    const std::optional<QString>& sessionDate() const { return _sessionDate; }

    // The folder of the daily logs; made by the first write, not by asking.
    QString logFolder() const;

    void initialize();
    QCoro::Task<> start();
    QCoro::Task<> pause();
    QCoro::Task<> resume();
    QCoro::Task<> reset();
    QCoro::Task<> loadOperations();
    QCoro::Task<> saveConfiguration();
    // Answers the question: the time counts (slept as work, or the timer keeps running).
    void keepCounting();
    // Answers the question: the timer is paused at its pauseAt, logged and booked at that moment.
    QCoro::Task<> pauseAtQuestion();
    // Writes again what could not be written: the state, the waiting log lines, the journal and
    // the preferences. Every save does it too.
    void retryFileWrites();
    void dispose();

protected:
    bool _sessionActive() const override { return state.value() != WorkState::idle; }

private:
    // The waiting log lines, the journal and the preferences that could not be written before.
    void _retryUnsaved();
    void _startTimer();
    void _stopTimer();
    void _onTimer();
    void _updateTime();
    // Asks about a sleep since the last tick or a very long run, once each.
    void _askAboutTime(std::chrono::microseconds boot);
    // The running stretch so far, on the steady clock.
    std::chrono::microseconds _stretch() const;
    // Now as the stamp of a transition: while running, the stretch's start plus the time measured
    // since; else the wall clock, but never earlier than the period's last stamp.
    QorInstant _stamp() const;
    // Remembers a transition's stamp, the floor of the period's next one.
    void _stamped(QorInstant stamp);
    // Pauses locally after `stretch` of running: counters, log and state file. Returns when the
    // stretch began and the stamp of the pause, for the booking.
    std::pair<std::optional<QorInstant>, QorInstant> _pauseAfter(std::chrono::microseconds stretch);
    // Ends a work period of an earlier day that has been paused long enough: the timer is idle for
    // today. True when it did.
    bool _endStalePeriod();
    // True while the clock is behind the saved work; clears the notice once it is right again.
    bool _clockIsBehind();
    // Zero counters and a full work day ahead.
    void _zeroCounters();
    // What belongs to the last work period only: its pause, stamps and questions.
    void _forgetPeriod();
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
    void _settleLoadedState(std::optional<QorInstant> saved, std::optional<QorInstant> savedStart);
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
    QorSteadyClocks _steadyClocks;
    WorkLogBacklog _logBacklog;
    std::unique_ptr<QTimer> _timer;
    QTimer _clockCheckTimer;
    // The boot clock when the running stretch began; present exactly while running.
    std::optional<std::chrono::microseconds> _startBoot;
    // The steady clocks at the last tick, to see a sleep in between.
    std::chrono::microseconds _lastTickBoot{0};
    std::chrono::microseconds _lastTickMonotonic{0};
    // The last transition's stamp in this period and the boot clock then.
    std::optional<QorInstant> _lastStamp;
    std::chrono::microseconds _lastStampBoot{0};
    bool _askedAboutLongRun = false;
    std::optional<QorInstant> _startTime;
    std::optional<QorInstant> _pauseTime;
    std::chrono::microseconds _accumulatedTime{0};
    std::optional<QString> _sessionStartTime;
    std::optional<QString> _sessionDate;
    bool _disposed = false;
};

} // namespace qor

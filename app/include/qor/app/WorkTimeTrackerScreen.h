#pragma once

#include "qor/app/WorkTimeTracker.h"
#include "qor/core/QorFileProblems.h"
#include "qor/core/QorTime.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"
#include "qor/multipress/EmployeesGetEmployeesListResponseEmployee.h"
#include "qor/ui_kit/controls/QorIcons.h"

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

class DesktopPresence;
class QorAlertDialog;
class QorButton;
class QorScaffold;
class QorSelectBase;
class QorText;
class QorValuesNotifier;
class ScreenPalette;
class WorkHoursModel;

// The one working screen: the work timer's card, statistics, overtime warning, buttons and
// status line, with the employee and operation chosen in the drawer. It owns its work timer
// from the first show until it goes away and shows only what the timer's values say.
class WorkTimeTrackerScreen : public QWidget
{
    Q_OBJECT

public:
    using TrackerFactory = std::function<std::unique_ptr<WorkTimeTracker>()>;

    static constexpr std::chrono::milliseconds kCloseBookingWait{3000};

    explicit WorkTimeTrackerScreen(QWidget* parent = nullptr);
    // `createTracker` makes the screen's work timer; `clock` gives the wall-clock time of the
    // estimated stop.
    WorkTimeTrackerScreen(TrackerFactory createTracker, QorClock clock, QWidget* parent = nullptr);
    ~WorkTimeTrackerScreen() override;

    // What every ending of the program does first: a running timer is paused (logged and saved),
    // and the waiting bookings get up to kCloseBookingWait to reach the connector; the rest stay
    // in the journal for the next start.
    QCoro::Task<> prepareToClose();

    // The screen's work timer; null before the first show.
    WorkTimeTracker* tracker() const { return _tracker.get(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WorkTimeTrackerScreenAccess;

    void _initState();
    // Pauses the timer if it runs; the log and the state file are written at once.
    void _pauseRunningTimer();
    void _build();
    // What the first frame does not show: the tray, the drawer and a hidden overtime warning.
    void _buildAfterFirstFrame();

    QWidget* _buildTimerCard();
    QWidget* _buildStatisticsRow();
    QWidget* _buildOvertimeWarning();
    QWidget* _buildStatusIndicator();
    // Says below the status that nothing is booked while no employee or operation is chosen. Made
    // in its parent, as it may be shown before it joins the layout.
    QWidget* _buildSelectionHint(QWidget* parent);
    // Below the status line: the first booking that did not reach the connector, with Retry; or,
    // without connector settings, one quiet line saying the timer runs without it.
    QWidget* _buildBookingNotice();
    // Below the status line: a question about time that may not have been work (a sleep, a very
    // long run) with its two answers, or that the computer's clock is behind the saved work.
    QWidget* _buildTimeNotice();
    // Below that: the first file of the user's that could not be written, and why, with Retry.
    QWidget* _buildFileNotice();
    // Runs show now and again whenever the frame's language changes, as long as context lives.
    void _followTexts(QWidget* context, const std::function<void()>& show);
    QWidget* _buildControlButtons();
    // `label` is the source text, read through the translation whenever the language changes.
    QorButton* _buildActionButton(const ScreenPalette& palette, bool enabled, QorIcons icon,
                                  const char* label, std::function<void()> action);
    // Names the button for screen readers and lets Enter press it as Space does.
    QorButton* _accessible(QorButton* button, const QString& name);
    QWidget* _buildDrawer();
    // A select of the drawer under its visible label, with a placeholder while nothing is chosen;
    // both are source texts, read through the translation whenever the language changes.
    QWidget* _buildDrawerField(QorSelectBase* select, const char* label, const char* placeholder);
    QWidget* _buildDrawerMenuButton();
    void _openMyHours();

    QCoro::Task<> ON_Start();
    QCoro::Task<> ON_Pause();
    QCoro::Task<> ON_Resume();
    QCoro::Task<> _showResetDialog();
    // Retry on the booking notice: sends the waiting bookings again, and tells screen readers
    // again when they fail as before.
    QCoro::Task<> _retryBookings(QWidget* notice);
    // Asks before the failed booking is given up, naming its transition and time.
    QCoro::Task<> _confirmSkip();
    // Opens a modal question over the screen: `no` closes it, `yes` closes it and runs onYes.
    QorAlertDialog* _openQuestion(const QString& name, QWidget* title, const QString& spokenTitle,
                                  QorText* content, const QString& no, const QString& yes,
                                  std::function<void()> onYes);
    QCoro::Task<> ON_EmployeeSelected(std::optional<EmployeesGetEmployeesListResponseEmployee> employee);
    void ON_OperationSelected(std::optional<EmployeesGetEmployeeInfoResponseOperation> operation);

    static QString _notBookedText(MultipressBooking::Transition transition);
    static QString _bookingProblemText(const MultipressBookingFailure& failure);
    static QString _fileProblemText(const QorFileProblems::Problem& problem);

    // The status text, the chosen employee's name and the chosen operation, the empty ones left out.
    QString _statusText() const;
    // The wall-clock time at which the work day is done; now once it is.
    QString _estimatedStop() const;

    static QString _formatDurationAbs(std::chrono::microseconds duration);
    static QString _formatDurationHms(std::chrono::microseconds duration);

    TrackerFactory _createTracker;
    QorClock _clock;
    std::unique_ptr<WorkTimeTracker> _tracker;
    std::unique_ptr<QorValuesNotifier> _trackerValuesNotifier;
    // The tray icon and the work-day notification; they observe the timer.
    std::unique_ptr<DesktopPresence> _presence;
    // The hours of the daily logs, for "My hours" and the tray; made with the tray.
    std::unique_ptr<WorkHoursModel> _hours;
    // The column the overtime warning joins when it is built after the first frame.
    QPointer<QWidget> _content;
    QPointer<QorScaffold> _scaffold;
    bool _builtAfterFirstFrame = false;
    // The connector could not be set up: nothing is booked, per transition or later.
    bool _withoutMultipress = false;
};

} // namespace qor

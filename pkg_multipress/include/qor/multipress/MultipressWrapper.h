#pragma once

#include "qor/core/QorLogger.h"
#include "qor/core/QorSerialQueue.h"
#include "qor/core/QorTime.h"
#include "qor/core/QorTracerMixin.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"
#include "qor/multipress/EmployeesGetEmployeesListResponseEmployee.h"
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"
#include "qor/multipress/MultipressBooking.h"
#include "qor/multipress/MultipressBookingFailure.h"
#include "qor/multipress/MultipressBookingJournal.h"
#include "qor/multipress/MultipressServer.h"
#include "qor/state/QorValueNotifier.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace qor {

class MultipressClient;
class QorHttpClient;

// The session with the connector: loads the prepress employees and the chosen employee's
// operations, keeps the selection between runs, and opens and closes worksheets as the work
// timer starts and stops. The work timer extends it.
//
// Its connector work runs one operation at a time, in the order asked for, so a pause never
// overtakes the start before it. Each transition becomes a booking that waits (in the journal,
// when one is given) until it has reached the connector; waiting bookings are retried in order.
class MultipressWrapper : public QObject, protected QorTracerMixin
{
    Q_OBJECT

public:
    // Lists are shared and replaced whole, so every new list notifies; nullptr is absent.
    using EmployeeList = std::shared_ptr<const std::vector<EmployeesGetEmployeesListResponseEmployee>>;
    using OperationList = std::shared_ptr<const std::vector<EmployeesGetEmployeeInfoResponseOperation>>;
    // Gives the server to talk to when the session is set up; throws when it is not configured.
    using ServerChoice = std::function<MultipressServer()>;

    static constexpr std::chrono::milliseconds kEmployeeLoadDelay{2000};
    // Connecting and the reply together: a connector that never answers must not hold a booking.
    static constexpr std::chrono::milliseconds kRequestTimeout{30000};
    static constexpr std::chrono::milliseconds kRetryInterval{60000};

    // The `live` entry of the server table.
    static ServerChoice liveServer();

    explicit MultipressWrapper(QorClock clock = systemClock(), ServerChoice server = liveServer(),
                               QObject* parent = nullptr);
    ~MultipressWrapper() override;

    // The prepress employees sorted by name.
    QorValueNotifier<EmployeeList> employees{nullptr};
    // The chosen employee's operations in reply order.
    QorValueNotifier<OperationList> operations{nullptr};
    // Employee number of the chosen employee; 0 = none.
    QorValueNotifier<qint64> selectedEmployeeId{0};
    // Operation number of the chosen operation; 0 = none.
    QorValueNotifier<qint64> selectedOperationId{0};
    // Why the first waiting booking did not reach the connector; absent while nothing failed.
    QorValueNotifier<std::optional<MultipressBookingFailure>> bookingFailure{std::nullopt};

    // Choose the employee (0 = none) or the operation, unless a session is active: the worksheet
    // a session opened is closed for the same choice. False, and nothing changed, when refused.
    bool chooseEmployee(qint64 employeeNumber);
    bool chooseOperation(qint64 operationNumber);

    // Tries the waiting bookings again, in order, in turn with the other connector operations.
    QCoro::Task<> retryBookings();
    // Gives up the first waiting booking when it failed, whatever the failure, and sends the ones
    // behind it: no single reply may hold the queue for good. Only the booking that failed when
    // this was asked for is given up, even when a retry in between got it through.
    QCoro::Task<> skipFailedBooking();
    std::size_t waitingBookings() const { return _waiting.size(); }

protected:
    // Whether a session runs or is paused; the work timer knows, a bare session has none.
    virtual bool _sessionActive() const { return false; }
    // Sets up the connection, restores the selection and starts the employee load timer; throws
    // when the server is not configured or the session was already set up.
    void _loadEmployees();
    // The selection as stored, at once: a transition right after start-up books for it.
    QCoro::Task<> _restoreSelection();
    // What the employee load timer runs: the list, then the operations. Catches and logs every
    // failure, and then tries again after kRetryInterval.
    QCoro::Task<> _loadEmployeeList();
    QCoro::Task<> _loadConfiguration();
    QCoro::Task<> _saveConfiguration();
    // Loads the chosen employee's operations and closes a left-over open worksheet, unless a
    // booking of that employee still waits (it will close or open it with its own time) or this
    // run's last booking for that employee opened it.
    QCoro::Task<> _loadOperations();
    // Books the transition for the selection at `at` (now when absent): the worksheet opened
    // unless one is open. Never throws; a failure is kept in bookingFailure.
    QCoro::Task<>
    _startOperation(MultipressBooking::Transition transition = MultipressBooking::Transition::start,
                    std::optional<QorInstant> at = std::nullopt);
    // Books the transition for the selection: its open worksheet closed, if any. `openedAt` is
    // when the running stretch that the transition ends began (MultipressBooking::openedAt).
    QCoro::Task<>
    _stopOperation(MultipressBooking::Transition transition = MultipressBooking::Transition::pause,
                   std::optional<QorInstant> at = std::nullopt,
                   std::optional<QorInstant> openedAt = std::nullopt);
    // One try of an opening booking: the worksheets of its day first, so a worksheet that an
    // earlier try did open is not opened twice. Throws when the connector fails.
    QCoro::Task<> _startOperation(MultipressBooking booking);
    // One try of a closing booking: closes the open worksheet of its operation with its time,
    // looking on the day its stretch began first and on the day of its time after.
    QCoro::Task<> _stopOperation(MultipressBooking booking);
    // Tries the waiting bookings in order until one fails; never throws.
    QCoro::Task<> _sendWaitingBookings();
    // The same, but only a retry round sends again after a request that went unanswered.
    QCoro::Task<> _sendUnlessUnanswered();
    // Gives up `failed` if there is one and it still leads the waiting bookings, then sends the
    // rest.
    QCoro::Task<> _skipBooking(std::optional<MultipressBooking> failed);
    // Where bookings wait across runs; taken by _loadEmployees, none keeps them in memory only.
    void _setBookingJournal(MultipressBookingJournal journal);

    // The first worksheet of the operation whose "operation_ready" is false.
    static std::optional<EmployeesHandleWorksheetsGetResponse>
    _openWorksheet(const std::vector<EmployeesHandleWorksheetsGetResponse>& worksheets,
                   qint64 operationNumber);

    // The worksheets of `day` and the booking's employee, reduced to the open one of its operation.
    QCoro::Task<std::optional<EmployeesHandleWorksheetsGetResponse>>
    _fetchOpenWorksheet(MultipressBooking booking, QorInstant day);
    // The booking's operation as the connector lists it for the booking's employee, if it does.
    QCoro::Task<std::optional<EmployeesGetEmployeeInfoResponseOperation>>
    _offeredOperation(MultipressBooking booking);
    // The start of the PUT and POST forms: the worksheet's date and the booking's employee.
    static QString _worksheetForm(const MultipressBooking& booking, QorInstant day);
    // The stop time of a closing booking whose worksheet belongs to `day`, in milliseconds since
    // that day's midnight.
    static qint64 _stopTimestamp(const MultipressBooking& booking, QorInstant day);
    MultipressBooking _bookingOf(MultipressBooking::Transition transition, QorInstant at) const;
    // Adds the booking to the waiting ones and sends them in turn.
    QCoro::Task<> _book(MultipressBooking booking);
    void _saveJournal();

    QorInstant _now() const { return _clock(); }
    static QorLogger& _logger();

    QorClock _clock;
    ServerChoice _server;
    // Set once by _loadEmployees; the work timer closes it (forced) when it is disposed.
    QPointer<QorHttpClient> _httpClient;
    std::unique_ptr<MultipressClient> _multipress;
    // Single shot: kEmployeeLoadDelay from _loadEmployees, kRetryInterval after a failed load.
    QTimer _employeeLoadTimer;
    // Taken by _loadEmployees; tests shorten it.
    std::chrono::milliseconds _requestTimeout = kRequestTimeout;
    // Single shot, kRetryInterval, started when a booking fails.
    QTimer _retryTimer;
    // The start-up load, choices of employee and bookings, one after another.
    QorSerialQueue _queue;
    std::vector<MultipressBooking> _waiting;
    // The last transition this run booked, whether it got through or still waits.
    std::optional<MultipressBooking> _lastBooking;
    std::optional<MultipressBookingJournal> _journal;
    // When the last run ended (a crash, a power cut) with a worksheet open that it had not booked
    // closed: the moment its timer stopped, as its log or its last save of the running timer says,
    // and when that running stretch began, if known. Set before _loadEmployees. Restoring the
    // selection books a pause for that moment, behind what the last run left waiting and before
    // anything this run books, so that the worksheet is closed with the time the timer counted.
    struct Interruption
    {
        QorInstant at;
        std::optional<QorInstant> openedAt;
    };
    std::optional<Interruption> _interrupted;

private:
    MultipressClient& _client() const;
    bool _choose(QorValueNotifier<qint64>& selected, qint64 number, const QString& what);
};

} // namespace qor

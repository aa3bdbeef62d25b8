/*
 * Books the start and stop of work as worksheets at the MultiPress connector. A booking is
 * appended to _waiting, written to the journal if one is set, and sent by way of _queue, front
 * first; it leaves the list when its requests have gone through. A failure keeps it at the front,
 * is published in bookingFailure and starts the retry timer. _loadEmployees has to come first,
 * because it creates the client and reads the journal. Coroutines that use members after a wait
 * keep a QPointer to the wrapper and check it, as the wrapper may be gone by then.
 */
#include "qor/multipress/MultipressWrapper.h"

#include "qor/core/QorFileProblems.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorPercentEncoding.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"
#include "qor/multipress/HttpLoggingInterceptor.h"
#include "qor/multipress/MultipressClient.h"
#include "qor/multipress/MultipressDates.h"
#include "qor/multipress/MultipressOperationNotOffered.h"
#include "qor/multipress/MultipressServers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qor {

namespace {

const QString kPrepress = QStringLiteral("Prepress");
// Logged when a failure of the employee load has no text of its own.
const QString kUnknownFailure = QStringLiteral("The HTTP request failed without a reason");

// Encoded as a whole, because an & or = inside the JSON would otherwise end the data field of the
// form.
QString dataOf(const EmployeesHandleWorksheetsPayload& payload)
{
    return percentEncoded(QString::fromStdString(payload.toJson().dump()), kUriComponentKept);
}

QString orNull(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("null"));
}

QString orNull(const std::optional<qint64>& number)
{
    return number ? QString::number(*number) : QStringLiteral("null");
}

} // namespace

MultipressWrapper::ServerChoice MultipressWrapper::liveServer()
{
    return [] { return multipressServer(ConfigKey::live); };
}

// Both timers fire once per start. The employee load and the sending of bookings each start theirs
// again when they fail, so there is no steady polling.
MultipressWrapper::MultipressWrapper(QorClock clock, ServerChoice server, QObject* parent)
    : QObject(parent), _clock(std::move(clock)), _server(std::move(server))
{
    _employeeLoadTimer.setSingleShot(true);
    connect(&_employeeLoadTimer, &QTimer::timeout, this,
            [this] { startUnawaited(_queue.run([this] { return _loadEmployeeList(); })); });
    _retryTimer.setSingleShot(true);
    _retryTimer.setInterval(kRetryInterval);
    connect(&_retryTimer, &QTimer::timeout, this, [this] { startUnawaited(retryBookings()); });
}

MultipressWrapper::~MultipressWrapper() = default;

QorLogger& MultipressWrapper::_logger()
{
    return QorLogger::named(QStringLiteral("MultipressWrapper"));
}

MultipressClient& MultipressWrapper::_client() const
{
    if (!_multipress)
        throw std::logic_error("The connector session is not set up");
    return *_multipress;
}

bool MultipressWrapper::chooseEmployee(qint64 employeeNumber)
{
    return _choose(selectedEmployeeId, employeeNumber, QStringLiteral("employee"));
}

bool MultipressWrapper::chooseOperation(qint64 operationNumber)
{
    return _choose(selectedOperationId, operationNumber, QStringLiteral("operation"));
}

// Refused during a session because a stop is booked from the selection of that moment. With
// operation 5 running and 7 chosen in between, the stop would look for an open worksheet of 7 and
// leave that of 5 open.
bool MultipressWrapper::_choose(QorValueNotifier<qint64>& selected, qint64 number, const QString& what)
{
    if (_sessionActive()) {
        error(_logger(), QStringLiteral("No change of %1 while a session is active").arg(what));
        return false;
    }
    selected.setValue(number);
    return true;
}

void MultipressWrapper::_loadEmployees()
{
    trace(_logger());
    if (_multipress)
        throw std::logic_error("The connector session is already set up");
    // Asked before any member is set: if it throws, _multipress stays null, _book returns without
    // booking, and the setup can be called again.
    const MultipressServer server = _server();

    auto* httpClient = new QorHttpClient({.timeout = _requestTimeout}, this);
    httpClient->interceptors().push_back(std::make_shared<HttpLoggingInterceptor>());
    httpClient->baseHeaders().set(QStringLiteral("authorization"), QStringLiteral("Bearer ") + server.token);
    _httpClient = httpClient;
    _multipress = std::make_unique<MultipressClient>(httpClient, server.baseUrl());
    // The timer fires from the event loop, so the journal below is read before the first booking
    // is sent.
    _employeeLoadTimer.start(kEmployeeLoadDelay);
    if (_journal) {
        try {
            // Replaces the whole list, so it has to come before _restoreSelection, which may
            // append a pause and write the list back. A journal that cannot be read is logged and
            // the session goes on without it.
            _waiting = _journal->read();
        } catch (const std::exception& failure) {
            error(_logger(), QString::fromUtf8(failure.what()));
        }
    }
    startUnawaited(_restoreSelection());
}

void MultipressWrapper::_setBookingJournal(MultipressBookingJournal journal)
{
    _journal = std::move(journal);
}

// Called after a booking is added or removed, and writes the whole list. A failure is reported but
// not thrown, so a full disk does not keep a booking from the connector; the next successful write
// clears the report.
void MultipressWrapper::_saveJournal()
{
    if (!_journal)
        return;
    try {
        _journal->write(_waiting);
        QorFileProblems::instance().clear(QorFileProblems::File::journal);
    } catch (const std::exception& failure) {
        error(_logger(), QString::fromUtf8(failure.what()));
        QorFileProblems::instance().report(QorFileProblems::File::journal, failure);
    }
}

QCoro::Task<> MultipressWrapper::_restoreSelection()
{
    QPointer<MultipressWrapper> self(this);
    try {
        co_await _loadConfiguration();
    } catch (const std::exception& failure) {
        if (self)
            error(_logger(), QString::fromUtf8(failure.what()));
    }
    if (!self)
        co_return;
    // Taken out of the member, so the interruption is booked at most once. It is dropped when no
    // employee or operation is selected, as there is nothing to book it on.
    const std::optional<Interruption> interrupted = std::exchange(_interrupted, std::nullopt);
    if (interrupted && selectedEmployeeId.value() > 0 && selectedOperationId.value() > 0) {
        MultipressBooking pause = _bookingOf(MultipressBooking::Transition::pause, interrupted->at);
        // Leads the later stop to the worksheet of the day the stretch began. The pause is only
        // stored here; the delayed employee load sends it.
        pause.openedAt = interrupted->openedAt;
        _waiting.push_back(std::move(pause));
        _saveJournal();
    }
}

QCoro::Task<> MultipressWrapper::_loadEmployeeList()
{
    QPointer<MultipressWrapper> self(this);
    // What the last run could not book goes first, before a left-over worksheet is closed.
    co_await _sendWaitingBookings();
    if (!self)
        co_return;
    QString failure;
    try {
        const auto reply = co_await _client().client().getConnectorEmployeesGetEmployeesList();
        if (!self)
            co_return;
        if (!reply.data.employees) {
            employees.setValue(nullptr);
        } else {
            std::vector<EmployeesGetEmployeesListResponseEmployee> prepress;
            std::copy_if(reply.data.employees->begin(), reply.data.employees->end(),
                         std::back_inserter(prepress),
                         [](const auto& employee) { return employee.department == kPrepress; });
            std::stable_sort(prepress.begin(), prepress.end(), [](const auto& a, const auto& b) {
                return a.name.value_or(QStringLiteral("--")) < b.name.value_or(QStringLiteral("--"));
            });
            employees.setValue(std::make_shared<const std::vector<EmployeesGetEmployeesListResponseEmployee>>(
                std::move(prepress)));
        }
        // Inside the try block, so a failure while loading operations also starts the whole load
        // again after kRetryInterval.
        co_await _loadOperations();
        co_return;
    } catch (const std::exception& exception) {
        failure = QString::fromUtf8(exception.what());
    } catch (...) {
    }
    if (!self)
        co_return;
    error(_logger(), failure.isEmpty() ? kUnknownFailure : failure);
    // A connector that was away at start-up still gets to fill the choice of employees.
    _employeeLoadTimer.start(kRetryInterval);
}

QCoro::Task<> MultipressWrapper::_loadConfiguration()
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    // Each choice on its own: one stored with another type leaves the other to be restored.
    const auto employeeId = co_await absentIfWrongType(QorPreferences::getInt(QStringLiteral("employeeId")));
    if (!self)
        co_return;
    selectedEmployeeId.setValue(employeeId.value_or(selectedEmployeeId.value()));
    const auto operationId =
        co_await absentIfWrongType(QorPreferences::getInt(QStringLiteral("operationId")));
    if (!self)
        co_return;
    selectedOperationId.setValue(operationId.value_or(selectedOperationId.value()));
}

QCoro::Task<> MultipressWrapper::_saveConfiguration()
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    co_await QorPreferences::set(QStringLiteral("employeeId"),
                                 QVariant::fromValue(selectedEmployeeId.value()));
    if (!self)
        co_return;
    co_await QorPreferences::set(QStringLiteral("operationId"),
                                 QVariant::fromValue(selectedOperationId.value()));
}

QCoro::Task<> MultipressWrapper::_loadOperations()
{
    trace(_logger());
    if (selectedEmployeeId.value() <= 0)
        co_return;
    QPointer<MultipressWrapper> self(this);
    // Copied before the waits: both requests and the check of waiting bookings must concern the
    // same employee even if the selection changes meanwhile.
    const qint64 employee = selectedEmployeeId.value();
    const auto details = co_await _client().client().getConnectorEmployeesGetEmployeeInfo(employee);
    if (!self)
        co_return;
    operations.setValue(details.data.operations
                            ? std::make_shared<const std::vector<EmployeesGetEmployeeInfoResponseOperation>>(
                                  *details.data.operations)
                            : nullptr);

    const auto worksheets =
        co_await _client().client().getConnectorEmployeesHandleWorkSheets(_now(), employee);
    if (!self)
        co_return;
    for (const auto& worksheet : worksheets.data)
        info(_logger(), orNull(worksheet.operation) + QStringLiteral(", ") + orNull(worksheet.startTime) +
                            QStringLiteral(", ") + orNull(worksheet.stopTime));

    // A waiting booking for this employee will open or close the worksheet itself; closing it here
    // with the present time would get ahead of it.
    const bool bookingWaits = std::any_of(_waiting.begin(), _waiting.end(), [employee](const auto& booking) {
        return booking.employeeNumber == employee;
    });
    // A worksheet this run opened last is the running timer's, not a left-over.
    const bool openedHere = _lastBooking && _lastBooking->employeeNumber == employee && _lastBooking->opens();
    // Closes what an earlier run left open. It calls the sending overload directly, past _waiting
    // and the journal, so a failure ends up in the retry of the employee load and not in
    // bookingFailure.
    if (!bookingWaits && !openedHere && selectedOperationId.value() > 0)
        co_await _stopOperation(_bookingOf(MultipressBooking::Transition::pause, _now()));
}

std::optional<EmployeesHandleWorksheetsGetResponse>
MultipressWrapper::_openWorksheet(const std::vector<EmployeesHandleWorksheetsGetResponse>& worksheets,
                                  qint64 operationNumber)
{
    const auto found = std::find_if(worksheets.begin(), worksheets.end(), [&](const auto& worksheet) {
        return worksheet.operationNumber == operationNumber && worksheet.operationReady == false;
    });
    if (found == worksheets.end())
        return std::nullopt;
    return *found;
}

QCoro::Task<std::optional<EmployeesHandleWorksheetsGetResponse>>
MultipressWrapper::_fetchOpenWorksheet(MultipressBooking booking, QorInstant day)
{
    const auto worksheets =
        co_await _client().client().getConnectorEmployeesHandleWorkSheets(day, booking.employeeNumber);
    co_return _openWorksheet(worksheets.data, booking.operationNumber);
}

// Empty both when the reply has no operations and when the number is not among them;
// _startOperation turns that into MultipressOperationNotOffered.
QCoro::Task<std::optional<EmployeesGetEmployeeInfoResponseOperation>>
MultipressWrapper::_offeredOperation(MultipressBooking booking)
{
    const auto details =
        co_await _client().client().getConnectorEmployeesGetEmployeeInfo(booking.employeeNumber);
    if (details.data.operations) {
        for (const auto& operation : *details.data.operations) {
            if (operation.operationNumber == booking.operationNumber)
                co_return operation;
        }
    }
    co_return std::nullopt;
}

// Gives the stop in milliseconds on the scale of the worksheet's day. Work from 23:50 to 00:20 on
// a worksheet of the first day yields the start plus 1,800,000, and so stays above the start
// although the clock shows less.
qint64 MultipressWrapper::_stopTimestamp(const MultipressBooking& booking, QorInstant day)
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // Its own start plus the time measured: the booked length is the length worked, whatever the
    // wall clock did meanwhile (set back, a change of summer time, midnight).
    if (booking.openedAt && toFormattedDate(*booking.openedAt) == toFormattedDate(day) &&
        booking.time >= *booking.openedAt)
        return toMultipressTimestamp(*booking.openedAt) +
               duration_cast<milliseconds>(booking.time - *booking.openedAt).count();
    // Counted from the midnight that begins the worksheet's day, so a stop on a later day is no
    // earlier than the start.
    const qint64 days = toLocalDateTime(day).date().daysTo(toLocalDateTime(booking.time).date());
    // A stop at 00:10 on the day after the worksheet's gets 1 x 86,400,000 added. A stop dated
    // before that day counts as 0 days, so no day is taken off.
    return toMultipressTimestamp(booking.time) + std::max<qint64>(days, 0) * 86'400'000;
}

QString MultipressWrapper::_worksheetForm(const MultipressBooking& booking, QorInstant day)
{
    return QStringLiteral("date=") + toFormattedDate(day) + QStringLiteral("&employee_number=") +
           QString::number(booking.employeeNumber);
}

// Freezes the selection of this moment, so a later change does not alter a booking that still
// waits. The operation stays empty when the list is not loaded or lacks the number: a start then
// looks it up, and a stop works from the open worksheet.
MultipressBooking MultipressWrapper::_bookingOf(MultipressBooking::Transition transition, QorInstant at) const
{
    MultipressBooking booking{transition, at, selectedEmployeeId.value(), selectedOperationId.value(),
                              {},         {}};
    if (const auto& list = operations.value()) {
        const auto found = std::find_if(list->begin(), list->end(), [&](const auto& candidate) {
            return candidate.operationNumber == booking.operationNumber;
        });
        if (found != list->end())
            booking.operation = *found;
    }
    return booking;
}

QCoro::Task<> MultipressWrapper::_startOperation(MultipressBooking::Transition transition,
                                                 std::optional<QorInstant> at)
{
    // Numbers of 0 and below count as no choice, and then nothing is booked.
    if (selectedEmployeeId.value() > 0 && selectedOperationId.value() > 0)
        co_await _book(_bookingOf(transition, at.value_or(_now())));
}

QCoro::Task<> MultipressWrapper::_stopOperation(MultipressBooking::Transition transition,
                                                std::optional<QorInstant> at,
                                                std::optional<QorInstant> openedAt)
{
    if (selectedEmployeeId.value() <= 0 || selectedOperationId.value() <= 0)
        co_return;
    MultipressBooking booking = _bookingOf(transition, at.value_or(_now()));
    booking.openedAt = openedAt;
    co_await _book(std::move(booking));
}

QCoro::Task<> MultipressWrapper::_book(MultipressBooking booking)
{
    // Without a connector there is nobody to tell; the screen says so once.
    if (!_multipress)
        co_return;
    _lastBooking = booking;
    _waiting.push_back(std::move(booking));
    // Written before the request goes out, so with a journal the booking survives if the program
    // ends while the connector is still answering.
    _saveJournal();
    co_await _queue.run([this] { return _sendUnlessUnanswered(); });
}

QCoro::Task<> MultipressWrapper::_sendUnlessUnanswered()
{
    // A connector that let a request go unanswered may still carry it out. Trying again at once
    // would look for the worksheet before it is there and open a second one; the retry round
    // gives it time.
    if (auto failure = bookingFailure.value();
        failure && failure->problem == MultipressBookingFailure::Problem::noAnswer) {
        // Only the count changes: with one booking unanswered, a second one raises it to 2 and
        // sends nothing. After other kinds of failure the code goes on to send at once.
        failure->waiting = _waiting.size();
        bookingFailure.setValue(failure);
        co_return;
    }
    co_await _sendWaitingBookings();
}

QCoro::Task<> MultipressWrapper::retryBookings()
{
    return _queue.run([this] { return _sendWaitingBookings(); });
}

QCoro::Task<> MultipressWrapper::skipFailedBooking()
{
    // Notes which booking the user wants gone now, since the list may have changed by the time
    // _queue runs the skip.
    std::optional<MultipressBooking> failed;
    if (bookingFailure.value() && !_waiting.empty())
        failed = _waiting.front();
    // Not a coroutine: a capturing lambda in an awaited expression is destroyed twice by GCC 12.
    return _queue.run([this, failed] { return _skipBooking(failed); });
}

QCoro::Task<> MultipressWrapper::_skipBooking(std::optional<MultipressBooking> failed)
{
    // After two quick requests to skip the same booking, the second finds a different one at the
    // front, or none, and leaves the list alone.
    if (!failed || _waiting.empty() || _waiting.front() != *failed)
        co_return;
    error(_logger(), QStringLiteral("Skipped a booking that did not reach the connector: ") +
                         QString::fromStdString(failed->toJson().dump()));
    _waiting.erase(_waiting.begin());
    _saveJournal();
    co_await _sendWaitingBookings();
}

// Sends strictly in order and stops at the first failure, because a stop sent ahead of its start
// would find no open worksheet and count as done. Bookings added during a wait are picked up by
// the same loop.
QCoro::Task<> MultipressWrapper::_sendWaitingBookings()
{
    QPointer<MultipressWrapper> self(this);
    while (!_waiting.empty()) {
        // A copy, so it stays valid when _book appends to the list during the wait.
        const MultipressBooking booking = _waiting.front();
        std::optional<MultipressBookingFailure> failure;
        QString reason;
        try {
            if (booking.opens())
                co_await _startOperation(booking);
            else
                co_await _stopOperation(booking);
        } catch (const std::exception& exception) {
            failure = MultipressBookingFailure::of(booking, exception, _waiting.size());
            reason = QString::fromUtf8(exception.what());
        }
        if (!self)
            co_return;
        if (failure) {
            error(_logger(), reason);
            bookingFailure.setValue(failure);
            _retryTimer.start();
            co_return;
        }
        // Removed after the reply, not before. If the program ends in between, the journal still
        // has the booking and it is sent again: a start then finds its worksheet open, a stop
        // finds none open, and both return without changing anything.
        _waiting.erase(_waiting.begin());
        _saveJournal();
    }
    _retryTimer.stop();
    bookingFailure.setValue(std::nullopt);
}

QCoro::Task<> MultipressWrapper::_startOperation(MultipressBooking booking)
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    // Asks first, so a repeated start does not open a second worksheet for the operation.
    const auto open = co_await _fetchOpenWorksheet(booking, booking.time);
    if (!self || open)
        co_return;
    if (!booking.operation) {
        // Made before the employee's operations had loaded (right after start-up, or while the
        // connector was away): the operation is looked up now.
        booking.operation = co_await _offeredOperation(booking);
        if (!self)
            co_return;
        if (!booking.operation)
            throw MultipressOperationNotOffered(booking.operationNumber, booking.employeeNumber);
    }

    // The worksheet takes over the fields of the operation, and the values of this booking are
    // laid over them.
    const auto payload = EmployeesHandleWorksheetsPayload::fromJson(booking.operation->toJson())
                             .copyWith({.date = MultipressDateTime(booking.time),
                                        .startTime = toMultipressTimestamp(booking.time),
                                        .employeeNumber = booking.employeeNumber,
                                        .operationReady = false});
    const QString body = _worksheetForm(booking, booking.time) + QStringLiteral("&data=") + dataOf(payload);
    const auto reply = co_await _client().client().putConnectorEmployeesHandleWorkSheets(body);
    if (!self)
        co_return;
    trace(_logger(), reply.data);
    trace(_logger(), QStringLiteral("START"));
}

QCoro::Task<> MultipressWrapper::_stopOperation(MultipressBooking booking)
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    // A stretch that ran past midnight opened its worksheet on the day it began.
    QorInstant day = booking.openedAt.value_or(booking.time);
    auto open = co_await _fetchOpenWorksheet(booking, day);
    if (!self)
        co_return;
    // Nothing open on the day the stretch began: the day of the stop is tried as well, and day
    // moves along because the form and the stop timestamp depend on it.
    if (!open && toFormattedDate(day) != toFormattedDate(booking.time)) {
        day = booking.time;
        open = co_await _fetchOpenWorksheet(booking, day);
        if (!self)
            co_return;
    }
    // With nothing left to close, the stop counts as done and leaves the list instead of being
    // retried for good.
    if (!open)
        co_return;

    // Built from the worksheet the connector returned, so the close sends back its fields with
    // just the stop time and the ready flag changed.
    const auto payload = EmployeesHandleWorksheetsPayload::fromJson(open->toJson())
                             .copyWith({.stopTime = _stopTimestamp(booking, day), .operationReady = true});
    // The id comes from the server: encoded, so it cannot add fields to the form.
    const QString id = payload.id ? percentEncoded(*payload.id, kUriComponentKept) : QStringLiteral("null");
    const QString body = _worksheetForm(booking, day) + QStringLiteral("&id=") + id +
                         QStringLiteral("&data=") + dataOf(payload);
    const auto reply = co_await _client().client().postConnectorEmployeesHandleWorkSheets(body);
    if (!self)
        co_return;
    trace(_logger(), reply.data);
    trace(_logger(), QStringLiteral("CLOSE"));
}

} // namespace qor

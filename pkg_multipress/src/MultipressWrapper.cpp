#include "qor/multipress/MultipressWrapper.h"

#include "qor/core/QorHttpClient.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"
#include "qor/multipress/HttpLoggingInterceptor.h"
#include "qor/multipress/MultipressClient.h"
#include "qor/multipress/MultipressDates.h"
#include "qor/multipress/MultipressServers.h"

#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace qor {

namespace {

const QString kPrepress = "Prepress";
// Logged when a failure of the employee load has no text of its own.
const QString kUnknownFailure = "The HTTP request failed without a reason";

// encodeURIComponent: all but letters, digits and - _ . ! ~ * ' ( ) as UTF-8 escapes.
QString encodeUriComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

QString dataOf(const EmployeesHandleWorksheetsPayload& payload)
{
    return encodeUriComponent(QString::fromStdString(payload.toJson().dump()));
}

QString orNull(const std::optional<QString>& text)
{
    return text.value_or("null");
}

QString orNull(const std::optional<qint64>& number)
{
    return number ? QString::number(*number) : "null";
}

} // namespace

MultipressWrapper::ServerChoice MultipressWrapper::liveServer()
{
    return [] { return multipressServer(ConfigKey::live); };
}

MultipressWrapper::MultipressWrapper(QorClock clock, ServerChoice server, QObject* parent)
    : QObject(parent), _clock(std::move(clock)), _server(std::move(server))
{
    _employeeLoadTimer.setSingleShot(true);
    _employeeLoadTimer.setInterval(kEmployeeLoadDelay);
    connect(&_employeeLoadTimer, &QTimer::timeout, this, [this] { startUnawaited(_loadEmployeeList()); });
}

MultipressWrapper::~MultipressWrapper() = default;

QorLogger& MultipressWrapper::_logger()
{
    return QorLogger::named("MultipressWrapper");
}

MultipressClient& MultipressWrapper::_client() const
{
    if (!_multipress)
        throw std::logic_error("The connector session is not set up");
    return *_multipress;
}

void MultipressWrapper::_loadEmployees()
{
    trace(_logger());
    if (_multipress)
        throw std::logic_error("The connector session is already set up");
    const MultipressServer server = _server();

    auto* httpClient = new QorHttpClient({}, this);
    httpClient->interceptors().push_back(std::make_shared<HttpLoggingInterceptor>());
    httpClient->baseHeaders().set("authorization", "Bearer " + server.token);
    _httpClient = httpClient;
    _multipress = std::make_unique<MultipressClient>(httpClient, server.baseUrl());
    _employeeLoadTimer.start();
}

QCoro::Task<> MultipressWrapper::_loadEmployeeList()
{
    QPointer<MultipressWrapper> self(this);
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
                return a.name.value_or("--") < b.name.value_or("--");
            });
            employees.setValue(std::make_shared<const std::vector<EmployeesGetEmployeesListResponseEmployee>>(
                std::move(prepress)));
        }
        co_await _loadConfiguration();
        if (!self)
            co_return;
        co_await _loadOperations();
        co_return;
    } catch (const std::exception& exception) {
        failure = QString::fromUtf8(exception.what());
    } catch (...) {
    }
    if (self)
        error(_logger(), failure.isEmpty() ? kUnknownFailure : failure);
}

QCoro::Task<> MultipressWrapper::_loadConfiguration()
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    const auto employeeId = co_await QorPreferences::getInt("employeeId");
    if (!self)
        co_return;
    selectedEmployeeId.setValue(employeeId.value_or(selectedEmployeeId.value()));
    const auto operationId = co_await QorPreferences::getInt("operationId");
    if (!self)
        co_return;
    selectedOperationId.setValue(operationId.value_or(selectedOperationId.value()));
}

QCoro::Task<> MultipressWrapper::_saveConfiguration()
{
    trace(_logger());
    QPointer<MultipressWrapper> self(this);
    co_await QorPreferences::set("employeeId", QVariant::fromValue(selectedEmployeeId.value()));
    if (!self)
        co_return;
    co_await QorPreferences::set("operationId", QVariant::fromValue(selectedOperationId.value()));
}

QCoro::Task<> MultipressWrapper::_loadOperations()
{
    trace(_logger());
    if (selectedEmployeeId.value() <= 0)
        co_return;
    QPointer<MultipressWrapper> self(this);
    const auto details =
        co_await _client().client().getConnectorEmployeesGetEmployeeInfo(selectedEmployeeId.value());
    if (!self)
        co_return;
    operations.setValue(details.data.operations
                            ? std::make_shared<const std::vector<EmployeesGetEmployeeInfoResponseOperation>>(
                                  *details.data.operations)
                            : nullptr);

    const auto worksheets =
        co_await _client().client().getConnectorEmployeesHandleWorkSheets(_now(), selectedEmployeeId.value());
    if (!self)
        co_return;
    for (const auto& worksheet : worksheets.data)
        info(_logger(), orNull(worksheet.operation) + ", " + orNull(worksheet.startTime) + ", " +
                            orNull(worksheet.stopTime));

    co_await _stopOperation();
}

std::optional<EmployeesHandleWorksheetsGetResponse>
MultipressWrapper::_openWorksheet(const std::vector<EmployeesHandleWorksheetsGetResponse>& worksheets) const
{
    const auto found = std::find_if(worksheets.begin(), worksheets.end(), [&](const auto& worksheet) {
        return worksheet.operationNumber == selectedOperationId.value() && worksheet.operationReady == false;
    });
    if (found == worksheets.end())
        return std::nullopt;
    return *found;
}

QCoro::Task<std::optional<EmployeesHandleWorksheetsGetResponse>> MultipressWrapper::_fetchOpenWorksheet()
{
    QPointer<MultipressWrapper> self(this);
    const auto worksheets =
        co_await _client().client().getConnectorEmployeesHandleWorkSheets(_now(), selectedEmployeeId.value());
    if (!self)
        co_return std::nullopt;
    co_return _openWorksheet(worksheets.data);
}

QString MultipressWrapper::_worksheetForm(QorInstant now) const
{
    return "date=" + toFormattedDate(now) + "&employee_number=" + QString::number(selectedEmployeeId.value());
}

QCoro::Task<> MultipressWrapper::_startOperation()
{
    trace(_logger());
    if (selectedEmployeeId.value() <= 0 || selectedOperationId.value() <= 0)
        co_return;
    QPointer<MultipressWrapper> self(this);
    const auto open = co_await _fetchOpenWorksheet();
    if (!self)
        co_return;
    std::optional<EmployeesGetEmployeeInfoResponseOperation> operation;
    if (const auto& list = operations.value()) {
        const auto found = std::find_if(list->begin(), list->end(), [&](const auto& candidate) {
            return candidate.operationNumber == selectedOperationId.value();
        });
        if (found != list->end())
            operation = *found;
    }
    if (open || !operation)
        co_return;

    const QorInstant now = _now();
    const auto payload = EmployeesHandleWorksheetsPayload::fromJson(operation->toJson())
                             .copyWith({.date = MultipressDateTime(now),
                                        .startTime = toMultipressTimestamp(now),
                                        .employeeNumber = selectedEmployeeId.value(),
                                        .operationReady = false});
    const QString body = _worksheetForm(now) + "&data=" + dataOf(payload);
    const auto reply = co_await _client().client().putConnectorEmployeesHandleWorkSheets(body);
    if (!self)
        co_return;
    trace(_logger(), reply.data);
    trace(_logger(), "START");
}

QCoro::Task<> MultipressWrapper::_stopOperation()
{
    trace(_logger());
    if (selectedEmployeeId.value() <= 0 || selectedOperationId.value() <= 0)
        co_return;
    QPointer<MultipressWrapper> self(this);
    const auto open = co_await _fetchOpenWorksheet();
    if (!self)
        co_return;
    if (!open)
        co_return;

    const QorInstant now = _now();
    const auto payload = EmployeesHandleWorksheetsPayload::fromJson(open->toJson())
                             .copyWith({.stopTime = toMultipressTimestamp(now), .operationReady = true});
    // The id comes from the server: encoded, so it cannot add fields to the form.
    const QString id = payload.id ? encodeUriComponent(*payload.id) : "null";
    const QString body = _worksheetForm(now) + "&id=" + id + "&data=" + dataOf(payload);
    const auto reply = co_await _client().client().postConnectorEmployeesHandleWorkSheets(body);
    if (!self)
        co_return;
    trace(_logger(), reply.data);
    trace(_logger(), "CLOSE");
}

} // namespace qor

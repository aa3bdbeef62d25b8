#pragma once

#include "qor/core/QorLogger.h"
#include "qor/core/QorTime.h"
#include "qor/core/QorTracerMixin.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"
#include "qor/multipress/EmployeesGetEmployeesListResponseEmployee.h"
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"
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

protected:
    // Sets up the connection and starts the employee load timer; throws when the server is not
    // configured or the session was already set up.
    void _loadEmployees();
    // What the employee load timer runs: the list, then the selection and the operations.
    // Catches and logs every failure.
    QCoro::Task<> _loadEmployeeList();
    QCoro::Task<> _loadConfiguration();
    QCoro::Task<> _saveConfiguration();
    // Loads the chosen employee's operations and closes a left-over open worksheet.
    QCoro::Task<> _loadOperations();
    // Opens a worksheet for the selection unless one is open.
    QCoro::Task<> _startOperation();
    // Closes the open worksheet of the selection, if any.
    QCoro::Task<> _stopOperation();

    // The first worksheet of the selected operation whose "operation_ready" is false.
    std::optional<EmployeesHandleWorksheetsGetResponse>
    _openWorksheet(const std::vector<EmployeesHandleWorksheetsGetResponse>& worksheets) const;

    // Today's worksheets of the selected employee, reduced to the open one of the selection.
    QCoro::Task<std::optional<EmployeesHandleWorksheetsGetResponse>> _fetchOpenWorksheet();
    // The start of the PUT and POST forms: the date and the selected employee.
    QString _worksheetForm(QorInstant now) const;

    QorInstant _now() const { return _clock(); }
    static QorLogger& _logger();

    QorClock _clock;
    ServerChoice _server;
    // Set once by _loadEmployees; the work timer closes it (forced) when it is disposed.
    QPointer<QorHttpClient> _httpClient;
    std::unique_ptr<MultipressClient> _multipress;
    // Single shot, kEmployeeLoadDelay, started by _loadEmployees.
    QTimer _employeeLoadTimer;

private:
    MultipressClient& _client() const;
};

} // namespace qor

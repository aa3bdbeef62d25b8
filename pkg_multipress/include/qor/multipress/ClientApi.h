#pragma once

#include "qor/core/QorTime.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponse.h"
#include "qor/multipress/EmployeesGetEmployeesListResponse.h"
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"
#include "qor/multipress/MultipressReply.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace qor {

// The connector endpoints the application uses. Failures are QorHttpException (transport,
// status) or MultipressJsonException (a reply of the wrong shape).
class ClientApi
{
public:
    virtual ~ClientApi() = default;

    virtual QCoro::Task<MultipressReply<EmployeesGetEmployeesListResponse>>
    getConnectorEmployeesGetEmployeesList(std::optional<QString> filter = std::nullopt,
                                          std::optional<QString> lastupdate = std::nullopt) = 0;
    virtual QCoro::Task<MultipressReply<EmployeesGetEmployeeInfoResponse>>
    getConnectorEmployeesGetEmployeeInfo(qint64 employeeNumber, std::optional<QString> id = std::nullopt) = 0;
    // The worksheets of the local day of date.
    virtual QCoro::Task<MultipressReply<std::vector<EmployeesHandleWorksheetsGetResponse>>>
    getConnectorEmployeesHandleWorkSheets(QorInstant date, qint64 employeeNumber) = 0;
    // Bodies are ready-made form texts, sent as they are.
    virtual QCoro::Task<MultipressReply<QString>> putConnectorEmployeesHandleWorkSheets(QString body) = 0;
    virtual QCoro::Task<MultipressReply<QString>> postConnectorEmployeesHandleWorkSheets(QString body) = 0;
};

} // namespace qor

#pragma once

#include "qor/core/QorHttpClient.h"
#include "qor/multipress/ClientApi.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace qor {

// Each call is one request through the shared HTTP client; replies become records.
class ClientApiImpl : public ClientApi
{
public:
    ClientApiImpl(QPointer<QorHttpClient> httpClient, QString baseUrl);

    QCoro::Task<MultipressReply<EmployeesGetEmployeesListResponse>>
    getConnectorEmployeesGetEmployeesList(std::optional<QString> filter,
                                          std::optional<QString> lastupdate) override;
    QCoro::Task<MultipressReply<EmployeesGetEmployeeInfoResponse>>
    getConnectorEmployeesGetEmployeeInfo(qint64 employeeNumber, std::optional<QString> id) override;
    QCoro::Task<MultipressReply<std::vector<EmployeesHandleWorksheetsGetResponse>>>
    getConnectorEmployeesHandleWorkSheets(QorInstant date, qint64 employeeNumber) override;
    QCoro::Task<MultipressReply<QString>> putConnectorEmployeesHandleWorkSheets(QString body) override;
    QCoro::Task<MultipressReply<QString>> postConnectorEmployeesHandleWorkSheets(QString body) override;

    const QString& baseUrl() const { return _baseUrl; }

    // baseUrl when it is absolute, else baseUrl resolved against clientBaseUrl; clientBaseUrl
    // when baseUrl is absent or blank.
    static QString _combineBaseUrls(const QString& clientBaseUrl, const std::optional<QString>& baseUrl);

private:
    using Query = std::vector<std::pair<QString, std::optional<QString>>>;

    // A request to path with the query entries that have a value, in order.
    QorHttpRequest _request(const QString& method, const QString& path, const Query& query) const;
    QCoro::Task<MultipressReply<QString>> _sendText(QString method, QString body);
    QorHttpClient& _dio() const;

    QPointer<QorHttpClient> _httpClient;
    QString _baseUrl;
};

} // namespace qor

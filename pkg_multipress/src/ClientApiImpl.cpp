/*
 * Sends the connector's employee and worksheet calls over HTTP and turns the replies into records
 * or text. A call builds its request in _request, which joins base URL, path and query, then
 * awaits fetch on the client that _dio hands out. The reply goes to throwIfRefused first, and what
 * passes is read as the type the call promises. PUT and POST of worksheets share _sendText, as
 * they differ only in the method. The HTTP client is watched, not owned, so a call made once it is
 * gone ends in an exception.
 */
#include "ClientApiImpl.h"

#include "qor/core/QorPercentEncoding.h"
#include "qor/multipress/MultipressConnectorError.h"
#include "qor/multipress/MultipressDateTime.h"
#include "qor/multipress/MultipressJson.h"
#include "qor/multipress/MultipressJsonException.h"

#include <QStringList>
#include <QUrl>
#include <stdexcept>

namespace qor {

namespace {

// The paths start with a slash because _request appends them to the base URL without adding one.
const QString kEmployeesListPath = QStringLiteral("/connector/employees/getEmployeesList");
const QString kEmployeeInfoPath = QStringLiteral("/connector/employees/getEmployeeInfo");
const QString kWorksheetsPath = QStringLiteral("/connector/employees/handleWorkSheets");

// MultiPress says no with a 200 status and its own error number and text in the reply. Looked
// for before the reply is read as records, so that its no is not taken for an unreadable reply; a
// number or a text of another type is no error number.
void throwIfRefused(const nlohmann::ordered_json& reply)
{
    // A list, a plain text or a discarded parse result has no error fields and passes.
    if (!reply.is_object())
        return;
    std::optional<qint64> number;
    std::optional<QString> text;
    // The number is read first, so that a text of the wrong type does not lose it: errornumber 5
    // with errortext 1 still throws error 5, with an empty text. A missing number or a zero is no
    // refusal.
    try {
        multipress_json::readField(reply, "errornumber", number);
        multipress_json::readField(reply, "errortext", text);
    } catch (const MultipressJsonException&) {
    }
    if (number && *number != 0)
        throw MultipressConnectorError(*number, text.value_or(QString()));
}

} // namespace

ClientApiImpl::ClientApiImpl(QPointer<QorHttpClient> httpClient, QString baseUrl)
    : _httpClient(std::move(httpClient)), _baseUrl(std::move(baseUrl))
{}

QString ClientApiImpl::_combineBaseUrls(const QString& clientBaseUrl, const std::optional<QString>& baseUrl)
{
    if (!baseUrl || baseUrl->trimmed().isEmpty())
        return clientBaseUrl;
    const QUrl url(*baseUrl);
    if (!url.isRelative())
        return url.toString(QUrl::FullyEncoded);
    // Standard URL resolution, so the trailing slash of the client's base counts: "v2/" against a
    // base path "/api/" gives "/api/v2/", but against "/api" it gives "/v2/".
    return QUrl(clientBaseUrl).resolved(url).toString(QUrl::FullyEncoded);
}

QorHttpClient& ClientApiImpl::_dio() const
{
    // A QPointer turns null when its object is destroyed, so this turns a dangling client into an
    // exception.
    if (!_httpClient)
        throw std::runtime_error("The connector's HTTP client is gone");
    return *_httpClient;
}

QorHttpRequest ClientApiImpl::_request(const QString& method, const QString& path, const Query& query) const
{
    QString url = _combineBaseUrls(_dio().options().baseUrl, _baseUrl) + path;
    QStringList pairs;
    // An absent value drops its name as well: without a filter and with lastupdate "x" the query
    // is "?lastupdate=x". A value that is present but empty is still sent.
    for (const auto& [name, value] : query) {
        if (value)
            pairs << formEncoded(name) + QStringLiteral("=") + formEncoded(*value);
    }
    if (!pairs.isEmpty())
        url += QStringLiteral("?") + pairs.join(QStringLiteral("&"));
    QorHttpRequest request;
    request.method = method;
    // The names and values are encoded by now. Strict mode makes a malformed URL invalid instead
    // of repairing it.
    request.url = QUrl(url, QUrl::StrictMode);
    return request;
}

QCoro::Task<MultipressReply<EmployeesGetEmployeesListResponse>>
ClientApiImpl::getConnectorEmployeesGetEmployeesList(std::optional<QString> filter,
                                                     std::optional<QString> lastupdate)
{
    auto request = _request(QStringLiteral("GET"), kEmployeesListPath,
                            {{QStringLiteral("filter"), filter}, {QStringLiteral("lastupdate"), lastupdate}});
    // No member of this object is read after the await, only the response held by the coroutine;
    // the same goes for the other calls here.
    const auto response = co_await _dio().fetch(std::move(request));
    throwIfRefused(response.data);
    co_return MultipressReply<EmployeesGetEmployeesListResponse>{
        EmployeesGetEmployeesListResponse::fromJson(response.data)};
}

QCoro::Task<MultipressReply<EmployeesGetEmployeeInfoResponse>>
ClientApiImpl::getConnectorEmployeesGetEmployeeInfo(qint64 employeeNumber, std::optional<QString> id)
{
    auto request = _request(
        QStringLiteral("GET"), kEmployeeInfoPath,
        {{QStringLiteral("employee_number"), QString::number(employeeNumber)}, {QStringLiteral("id"), id}});
    const auto response = co_await _dio().fetch(std::move(request));
    throwIfRefused(response.data);
    co_return MultipressReply<EmployeesGetEmployeeInfoResponse>{
        EmployeesGetEmployeeInfoResponse::fromJson(response.data)};
}

QCoro::Task<MultipressReply<std::vector<EmployeesHandleWorksheetsGetResponse>>>
ClientApiImpl::getConnectorEmployeesHandleWorkSheets(QorInstant date, qint64 employeeNumber)
{
    auto request = _request(QStringLiteral("GET"), kWorksheetsPath,
                            {{QStringLiteral("date"), MultipressDateTime(date).toIso8601String()},
                             {QStringLiteral("employee_number"), QString::number(employeeNumber)}});
    const auto response = co_await _dio().fetch(std::move(request));
    throwIfRefused(response.data);
    // Comes after the refusal check, since a refusal arrives as an object and would otherwise be
    // reported as a reply of the wrong shape.
    if (!response.data.is_array())
        throw MultipressJsonException("The worksheet list is not a JSON array");
    // An entry of the list can itself carry an error number. Checking the entries before
    // readRecords makes one refusal fail the whole call, before a record is made.
    for (const auto& element : response.data)
        throwIfRefused(element);
    auto worksheets =
        multipress_json::readRecords<EmployeesHandleWorksheetsGetResponse>(response.data, "worksheets");
    co_return MultipressReply<std::vector<EmployeesHandleWorksheetsGetResponse>>{std::move(worksheets)};
}

QCoro::Task<MultipressReply<QString>> ClientApiImpl::putConnectorEmployeesHandleWorkSheets(QString body)
{
    return _sendText(QStringLiteral("PUT"), std::move(body));
}

QCoro::Task<MultipressReply<QString>> ClientApiImpl::postConnectorEmployeesHandleWorkSheets(QString body)
{
    return _sendText(QStringLiteral("POST"), std::move(body));
}

// Takes both strings by value: the coroutine keeps them in its own frame, while a reference could
// outlive the caller's string across the await.
QCoro::Task<MultipressReply<QString>> ClientApiImpl::_sendText(QString method, QString body)
{
    auto request = _request(method, kWorksheetsPath, {});
    request.body = body.toUtf8();
    const auto response = co_await _dio().fetch(std::move(request));
    throwIfRefused(response.data);
    if (!response.data.is_string())
        throw MultipressJsonException("The reply to " + method.toStdString() + " is not text");
    // Refers into response.data, which lives in the coroutine frame until the return. The parse
    // below is told not to throw: a text such as OK gives a discarded value, which is no object
    // and so passes, and the text is returned as it came.
    const std::string& text = response.data.get_ref<const std::string&>();
    // The reply is text whatever it holds; one that holds an error of MultiPress's is that error.
    throwIfRefused(nlohmann::ordered_json::parse(text, nullptr, false));
    co_return MultipressReply<QString>{QString::fromStdString(text)};
}

} // namespace qor

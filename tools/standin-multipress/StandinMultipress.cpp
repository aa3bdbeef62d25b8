/*
 * Answers the connector's HTTP requests from a JSON fixture and from worksheets kept in memory.
 * handleRequest records a request, looks up the behaviour set for it, checks the bearer token,
 * settles the reply and prints the outcome, then answers at once, later or not at all. _answer
 * chooses the handler by path and method. _open adds to _sheets, _close changes an entry and
 * _worksheets lists them, so later requests see what earlier ones stored.
 */
#include "StandinMultipress.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <map>
#include <stdexcept>

// The fixture is a resource of a static library: it has to be registered by hand.
static void initFixtureResource()
{
    // The macro declares a function and does not work inside a namespace, so this helper has to
    // stand outside qor.
    Q_INIT_RESOURCE(standin_multipress);
}

namespace qor {

namespace {

using Json = nlohmann::ordered_json;

Json parseJson(const QByteArray& text)
{
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // neither an object nor an array. Callers therefore check the type instead of catching.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

QByteArray jsonBody(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

// The fields of a form body; values percent-decoded.
std::map<QString, QString> formOf(const QByteArray& body)
{
    std::map<QString, QString> fields;
    for (const auto& pair : body.split('&')) {
        // Splits at the first '=', so a value may contain more of them. Pairs without '=' or with
        // an empty name are dropped, and a repeated name keeps its last value:
        // "id=WS-1&=x&id=WS-2" gives only id with WS-2. A '+' stays a plus sign.
        const auto at = pair.indexOf('=');
        if (at > 0)
            fields[QString::fromUtf8(pair.left(at))] = QUrl::fromPercentEncoding(pair.mid(at + 1));
    }
    return fields;
}

QString methodOf(const QHttpServerRequest& request)
{
    return QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                   static_cast<int>(request.method())))
        .toUpper();
}

// The day part (yyyy-MM-dd) of an ISO date-time text.
std::string dayOf(const Json& value)
{
    // "2026-02-17T09:00" gives "2026-02-17"; a shorter text stays whole and a value that is not
    // text gives an empty string.
    return value.is_string() ? value.get<std::string>().substr(0, 10) : std::string();
}

} // namespace

StandinMultipress::StandinMultipress(const QByteArray& fixture, QString token, Printer print)
    : _fixture(parseJson(fixture)), _token(std::move(token)), _print(std::move(print))
{
    // Malformed JSON fails here too, as it is no object. contains has to come before operator[],
    // which would add a missing key as null.
    if (!_fixture.is_object() || !_fixture.contains("employees") || !_fixture["employees"].is_array() ||
        !_fixture.contains("operations") || !_fixture["operations"].is_object())
        throw std::runtime_error("The fixture must be a JSON object with \"employees\" and \"operations\"");
}

QByteArray StandinMultipress::defaultFixture()
{
    // Has to run before the file is opened, or the resource path may not be found.
    initFixtureResource();
    QFile file(QStringLiteral(":/standin-multipress/fixture.json"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void StandinMultipress::setBehaviour(const QString& methodOrRoute, Behaviour behaviour)
{
    _behaviours[methodOrRoute] = std::move(behaviour);
}

void StandinMultipress::answer(const QString& route, Reply reply)
{
    // Replaces the whole behaviour of the route, so a delay or failure set for it earlier is gone.
    setBehaviour(route, {.reply = std::move(reply)});
}

StandinMultipress::Behaviour StandinMultipress::behaviourFor(const Request& request) const
{
    // The route is tried before the bare method, so a behaviour for one route wins over one for
    // all PUT requests, say. The first match is used whole; the two are not merged.
    for (const QString& key : {request.route(), request.method}) {
        const auto found = _behaviours.find(key);
        if (found != _behaviours.end())
            return found->second;
    }
    return {};
}

bool StandinMultipress::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Request seen{methodOf(request),
                 request.url().path(),
                 request.url().query(QUrl::FullyEncoded).toUtf8(),
                 {},
                 request.body()};
    // HTTP header names ignore case, so they are stored in lower case to be found under one
    // spelling.
    for (const auto& [name, value] : request.headers())
        seen.headers.insert(name.toLower(), value);
    // Recorded before the token check, so refused and unanswered requests are listed as well.
    _seen.push_back(seen);
    const Behaviour behaviour = behaviourFor(seen);
    // Stands unless the token matches. A request with a wrong token is untouched by reply,
    // failStatus and errorNumber, but silent and delay still apply to it.
    Reply reply{401, "text/plain", "Unauthorized"};
    if (request.value("authorization") == "Bearer " + _token.toUtf8()) {
        // A fixed reply replaces the real handling, so no worksheet is opened or closed. Otherwise
        // _answer runs unless a failure is set. With failAfterEffect and a failStatus of 500, a
        // PUT stores its worksheet and the client still sees the 500. An errorNumber keeps _answer
        // from running in either case.
        if (behaviour.reply)
            reply = *behaviour.reply;
        else if ((!behaviour.failStatus || behaviour.failAfterEffect) && !behaviour.errorNumber)
            reply = _answer(seen.method, seen.path, request);
        // Both failures override a fixed reply, and failStatus wins over errorNumber. A redirect
        // is told by its hundreds: 302 / 100 is 3, so the reply points back to the request's own
        // path, while 500 gets no location. An errorNumber travels in the body of a 200.
        if (behaviour.failStatus)
            reply = {behaviour.failStatus, "text/plain", "Failing as told",
                     behaviour.failStatus / 100 == 3 ? seen.path.toUtf8() : QByteArray()};
        else if (behaviour.errorNumber)
            reply = {200, "text/plain",
                     QByteArray::fromStdString(nlohmann::ordered_json{{"errornumber", behaviour.errorNumber},
                                                                      {"errortext", "Refused as told"}}
                                                   .dump())};
    }
    // One arg() call: a second one would take the "%3A" of an encoded colon for a placeholder.
    const QString outcome = behaviour.silent ? QStringLiteral("(no answer)") : QString::number(reply.status);
    // Printed once the outcome is settled, before any delay has passed.
    if (_print)
        _print(
            QStringLiteral("%1 %2 -> %3")
                .arg(seen.method,
                     QString::fromUtf8(request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)),
                     outcome));
    // Shared, so that the delayed write or _unanswered can keep the responder alive after this
    // function returns.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (behaviour.silent) {
        // Holding the responder leaves the client waiting. The request still counts as handled,
        // hence true.
        _unanswered.push_back(responder);
        return true;
    }
    // May run after this call has returned, so it owns copies of the reply and the responder; the
    // QPointer turns null if the socket is deleted meanwhile.
    const auto write = [responder, reply, socket = QPointer<QTcpSocket>(socket)] {
        // A client that gave up has closed the connection.
        if (!socket)
            return;
        const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
        if (reply.location.isEmpty())
            responder->write(reply.body, {{"content-type", reply.contentType}}, status);
        else
            responder->write(reply.body, {{"content-type", reply.contentType}, {"location", reply.location}},
                             status);
    };
    // With this as context, the pending write is dropped if the server is destroyed first.
    if (behaviour.delay.count() > 0)
        QTimer::singleShot(behaviour.delay, this, write);
    else
        write();
    return true;
}

StandinMultipress::Reply StandinMultipress::_answer(const QString& method, const QString& path,
                                                    const QHttpServerRequest& request)
{
    if (method == QLatin1String("GET") && path == QLatin1String("/connector/employees/getEmployeesList"))
        return {
            200, "application/json",
            jsonBody(Json{{"errortext", nullptr},
                          {"errornumber", 0},
                          {"employees", _fixture["employees"]},
                          {"timestamp", QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()}})};
    if (method == QLatin1String("GET") && path == QLatin1String("/connector/employees/getEmployeeInfo"))
        return _employeeInfo(request);
    // One path serves three methods: GET lists, PUT opens and POST closes. Any other method falls
    // through to the 404.
    if (path == QLatin1String("/connector/employees/handleWorkSheets")) {
        if (method == QLatin1String("GET"))
            return _worksheets(request);
        if (method == QLatin1String("PUT"))
            return _open(request.body());
        if (method == QLatin1String("POST"))
            return _close(request.body());
    }
    return {404, "text/plain", "Not Found"};
}

StandinMultipress::Reply StandinMultipress::_employeeInfo(const QHttpServerRequest& request) const
{
    bool ok = false;
    // A missing or non-numeric parameter leaves ok false and gives a 400, while a number that no
    // employee has gives a 404.
    const qint64 number = request.query().queryItemValue(QStringLiteral("employee_number")).toLongLong(&ok);
    if (!ok)
        return {400, "text/plain", "employee_number is required"};
    for (const auto& employee : _fixture["employees"]) {
        if (employee.value("employee_number", Json()) != number)
            continue;
        Json info{{"errortext", nullptr}, {"errornumber", 0}};
        // Copied over the two error fields, so an employee in the fixture can override them.
        // operations is set afterwards and replaces a field of that name.
        for (const auto& item : employee.items())
            info[item.key()] = item.value();
        // JSON keys are text, so the operations of employee 7 stand under "7". An employee without
        // an entry gets an empty list.
        const std::string key = std::to_string(number);
        info["operations"] =
            _fixture["operations"].contains(key) ? _fixture["operations"][key] : Json::array();
        return {200, "application/json", jsonBody(info)};
    }
    return {404, "text/plain", "No such employee"};
}

StandinMultipress::Reply StandinMultipress::_worksheets(const QHttpServerRequest& request) const
{
    const QUrlQuery query = request.query();
    bool ok = false;
    const qint64 number = query.queryItemValue(QStringLiteral("employee_number")).toLongLong(&ok);
    // A full date-time is accepted: "2026-02-17T08:00:00" is cut to "2026-02-17". Fewer than ten
    // characters give a 400, but whether they form a date is not checked.
    const std::string day =
        query.queryItemValue(QStringLiteral("date"), QUrl::FullyDecoded).left(10).toStdString();
    if (!ok || day.size() != 10)
        return {400, "text/plain", "date and employee_number are required"};
    Json list = Json::array();
    for (const auto& sheet : _sheets) {
        // Compares days only, whatever the time in the sheet. When nothing matches, the answer is
        // an empty list with status 200.
        if (sheet.value("employee_number", Json()) == number && dayOf(sheet.value("date", Json())) == day)
            list.push_back(sheet);
    }
    return {200, "application/json", jsonBody(list)};
}

StandinMultipress::Reply StandinMultipress::_open(const QByteArray& body)
{
    const auto form = formOf(body);
    // A missing field gives null and malformed text a discarded value. Neither is an object, so
    // both end in the 400.
    const auto data =
        form.count(QStringLiteral("data")) ? parseJson(form.at(QStringLiteral("data")).toUtf8()) : Json();
    if (!data.is_object())
        return {400, "text/plain", "data must be a JSON object"};
    // Taken after the data check, so a refused request uses up no number.
    const QString id = QStringLiteral("WS-%1").arg(_nextId++);
    Json sheet{{"errortext", nullptr}, {"errornumber", 0}};
    for (const auto& item : data.items())
        sheet[item.key()] = item.value();
    // Set after the copy, so an id in the client's data cannot replace this one.
    sheet["id"] = id.toStdString();
    _sheets.push_back(sheet);
    return {200, "text/plain", "opened " + id.toUtf8()};
}

StandinMultipress::Reply StandinMultipress::_close(const QByteArray& body)
{
    const auto form = formOf(body);
    const auto data =
        form.count(QStringLiteral("data")) ? parseJson(form.at(QStringLiteral("data")).toUtf8()) : Json();
    // Without an id the search is for an empty text, which matches no id given by _open, so the
    // request ends in the 404.
    const std::string id =
        form.count(QStringLiteral("id")) ? form.at(QStringLiteral("id")).toStdString() : std::string();
    if (!data.is_object())
        return {400, "text/plain", "data must be a JSON object"};
    for (auto& sheet : _sheets) {
        if (sheet.value("id", Json()) != id)
            continue;
        // Fields that are not sent keep their values from the opening, and the id is skipped so
        // the sheet can still be found. The sheet stays in the list, where it can be read or
        // closed again.
        for (const auto& item : data.items()) {
            if (item.key() != "id")
                sheet[item.key()] = item.value();
        }
        return {200, "text/plain", "closed " + QByteArray::fromStdString(id)};
    }
    return {404, "text/plain", "No such worksheet"};
}

} // namespace qor

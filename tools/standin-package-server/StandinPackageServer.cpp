/*
 * Serves package details, installer details and a package page over HTTP, and takes in usage
 * reports, with the content drawn from its settings. Each request is first logged and signalled,
 * then matched by method, number of path segments and fixed words; whatever fits no route gets a
 * 404. Setting a status other than 200 makes the package or installer route fail on purpose. Call
 * listenOnLoopback() before baseUrl(), which builds on the port stored there.
 */
#include "StandinPackageServer.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace qor {
namespace {

// Path segments decoded one by one, so an encoded "/" stays inside its segment.
QStringList segmentsOf(const QUrl& url)
{
    QStringList segments;
    // Empty parts are dropped, so doubled or trailing slashes do not change the count:
    // "/api//packages/x/" still gives three segments.
    for (const QString& part : url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments << QUrl::fromPercentEncoding(part.toUtf8());
    return segments;
}

QString methodOf(const QHttpServerRequest& request)
{
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    // Matches no route, so such a request is logged as "OTHER /path" and answered with 404.
    default:
        return QStringLiteral("OTHER");
    }
}

} // namespace

StandinPackageServer::StandinPackageServer(QObject* parent) : StandinPackageServer(Settings{}, parent)
{}

StandinPackageServer::StandinPackageServer(Settings settings, QObject* parent)
    : QAbstractHttpServer(parent), _settings(std::move(settings))
{}

quint16 StandinPackageServer::listenOnLoopback(quint16 port)
{
    // 0 when listening failed, which is then also the port in baseUrl().
    _port = listen(QHostAddress::LocalHost, port);
    return _port;
}

QString StandinPackageServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_port);
}

// Returns true on every path, the 404 included, because the request has been answered here and the
// base class must not pass it on to missingHandler().
bool StandinPackageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString method = methodOf(request);
    // Path only, still encoded: a query string does not show up in the log.
    const QString line = method + QLatin1Char(' ') + request.url().path(QUrl::FullyEncoded);
    _requests << line;
    // Comes before the answer is written, so a directly connected slot runs first and finds the
    // line already in the list.
    emit requestReceived(line);

    const QStringList segments = segmentsOf(request.url());
    const auto isPackage = [this](const QString& name) { return name == _settings.packageName; };
    // Can be used once: each branch moves it into write() and must return right after, or a later
    // branch would answer with a moved-from responder.
    auto responder = makeResponder(request, socket);
    using Status = QHttpServerResponse::StatusCode;

    if (method == QLatin1String("GET") && segments.size() == 3 && segments[0] == QLatin1String("api") &&
        segments[1] == QLatin1String("packages") && isPackage(segments[2])) {
        if (_settings.packageStatus != 200) {
            QHttpServerResponse(static_cast<Status>(_settings.packageStatus)).write(std::move(responder));
            return true;
        }
        const QJsonObject pubspec{{QStringLiteral("name"), _settings.packageName},
                                  {QStringLiteral("version"), _settings.latestVersion},
                                  {QStringLiteral("description"), _settings.description}};
        const QJsonObject latest{{QStringLiteral("version"), _settings.latestVersion},
                                 {QStringLiteral("pubspec"), pubspec}};
        QHttpServerResponse(
            QJsonObject{{QStringLiteral("name"), _settings.packageName}, {QStringLiteral("latest"), latest}})
            .write(std::move(responder));
        return true;
    }
    if (method == QLatin1String("GET") && segments.size() == 6 && segments[0] == QLatin1String("api") &&
        segments[1] == QLatin1String("installers") && isPackage(segments[2]) &&
        segments[3] == QLatin1String("versions")) {
        if (_settings.installerStatus != 200) {
            QHttpServerResponse(static_cast<Status>(_settings.installerStatus)).write(std::move(responder));
            return true;
        }
        const QFileInfo installer(QDir(_settings.installerFolder).filePath(segments[5]));
        // An empty folder must be refused explicitly, since QDir takes an empty path for the
        // working directory. A decoded segment can hold "/", as "a%2Fb" becomes "a/b", and a
        // leading "." covers ".." as well as hidden files; both get a 404 even if such a file
        // exists.
        if (_settings.installerFolder.isEmpty() || segments[5].contains(QLatin1Char('/')) ||
            segments[5].startsWith(QLatin1Char('.')) || !installer.isFile()) {
            QHttpServerResponse(Status::NotFound).write(std::move(responder));
            return true;
        }
        // Describes the file by name and size; its content is not sent.
        QHttpServerResponse(QJsonObject{{QStringLiteral("package"), segments[2]},
                                        {QStringLiteral("version"), segments[4]},
                                        {QStringLiteral("file"), segments[5]},
                                        {QStringLiteral("size"), installer.size()}})
            .write(std::move(responder));
        return true;
    }
    if (method == QLatin1String("PUT") && segments.size() == 7 && segments[0] == QLatin1String("api") &&
        segments[1] == QLatin1String("record")) {
        // Keeps the five decoded segments after /api/record as they came, without checking the
        // package name.
        _usageReports << segments.mid(2);
        QHttpServerResponse(QJsonObject{{QStringLiteral("recorded"), true}}).write(std::move(responder));
        return true;
    }
    if (method == QLatin1String("GET") && segments.size() == 2 && segments[0] == QLatin1String("packages") &&
        isPackage(segments[1])) {
        // The three values go into one arg() call, so a "%2" inside a name is not replaced in
        // turn. They are escaped first, so "<" in a description shows as text.
        const QString page =
            QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head><body>"
                           "<h1>%1 %2</h1><p>%3</p></body></html>")
                .arg(_settings.packageName.toHtmlEscaped(), _settings.latestVersion.toHtmlEscaped(),
                     _settings.description.toHtmlEscaped());
        QHttpServerResponse("text/html", page.toUtf8()).write(std::move(responder));
        return true;
    }
    QHttpServerResponse(Status::NotFound).write(std::move(responder));
    return true;
}

// Meant for requests that handleRequest() declines; the base class requires an implementation.
void StandinPackageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound).write(makeResponder(request, socket));
}

} // namespace qor

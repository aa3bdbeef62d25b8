/*
 * Records each incoming request in seen, then replies with the answer stored for its route, or
 * with a 404 when there is none. The constructor binds a free loopback port, and server() hands
 * that port out together with fixed credentials. An answer has to be stored before its request
 * arrives, because it is looked up and copied at that moment.
 */
#include "FakeConnector.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTimer>

namespace qor::test {

FakeConnector::FakeConnector()
{
    // With no port given the system picks a free one; a result of 0 means that listening failed.
    port = listen(QHostAddress::LocalHost);
}

MultipressServer FakeConnector::server() const
{
    return MultipressServer{port,
                            QStringLiteral("http"),
                            QStringLiteral("127.0.0.1"),
                            QStringLiteral("user"),
                            QString::fromLatin1(kPassword),
                            QString::fromLatin1(kToken)};
}

QStringList FakeConnector::routes() const
{
    QStringList routes;
    for (const auto& s : seen)
        routes << s.route();
    return routes;
}

bool FakeConnector::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Seen s;
    s.method = QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                       static_cast<int>(request.method())))
                   .toUpper();
    s.path = request.url().path();
    s.query = request.url().query(QUrl::FullyEncoded).toUtf8();
    for (const auto& [name, value] : request.headers())
        s.headers.insert(name.toLower(), value);
    s.body = request.body();
    seen.push_back(s);

    const auto found = _answers.find(s.route());
    const Answer answer = found == _answers.end() ? Answer{404, "text/plain", "Not Found"} : found->second;
    // The responder can only be moved, so shared ownership lets the write closure or _unanswered
    // keep it after this method returns.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (answer.never) {
        _unanswered.push_back(responder);
        return true;
    }
    const auto write = [responder, answer] {
        const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
        if (answer.location.isEmpty())
            responder->write(answer.body, {{"content-type", answer.contentType}}, status);
        else
            responder->write(answer.body,
                             {{"content-type", answer.contentType}, {"location", answer.location}}, status);
    };
    // With this as context object, a pending answer is dropped when the connector is destroyed
    // first.
    if (answer.delay.count() > 0)
        QTimer::singleShot(answer.delay, this, write);
    else
        write();
    return true;
}

} // namespace qor::test

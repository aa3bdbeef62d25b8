#pragma once

#include "qor/multipress/MultipressServer.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QHttpServerResponder>
#include <QString>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace qor::test {

// A loopback connector that answers each "METHOD /path" with a set answer (404 otherwise), late
// or never when told, and records every request it saw.
class FakeConnector : public QAbstractHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body{};
        std::chrono::milliseconds delay{0};
        bool never = false;
        // Sent as the location header when set.
        QByteArray location{};
    };
    struct Seen
    {
        QString method;
        QString path;
        QByteArray query; // as sent, still encoded
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;

        QString route() const { return method + QStringLiteral(" ") + path; }
    };

    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    static constexpr const char* kPassword = "hunter2secret";

    FakeConnector();

    void answer(const QString& route, Answer answer) { _answers[route] = std::move(answer); }
    // The server entry that points at this connector.
    MultipressServer server() const;
    QStringList routes() const;

    quint16 port = 0;
    std::vector<Seen> seen;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    std::map<QString, Answer> _answers;
    std::vector<std::shared_ptr<QHttpServerResponder>> _unanswered;
};

} // namespace qor::test

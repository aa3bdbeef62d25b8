#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

namespace qor {

// The connector's five requests on the loopback, from a fixture of employees and operations
// per employee. Worksheets live in memory: PUT opens one, POST closes it, GET lists the
// employee's worksheets of the day. Every request must carry the bearer token.
class StandinMultipress : public QAbstractHttpServer
{
public:
    using Printer = std::function<void(const QString& line)>;

    // Throws std::runtime_error when the fixture is not an object with "employees" and "operations".
    StandinMultipress(const QByteArray& fixture, QString token, Printer print);

    // The committed default fixture.
    static QByteArray defaultFixture();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    struct Reply
    {
        int status;
        QByteArray contentType;
        QByteArray body;
    };

    Reply _answer(const QString& method, const QString& path, const QHttpServerRequest& request);
    Reply _employeeInfo(const QHttpServerRequest& request) const;
    Reply _worksheets(const QHttpServerRequest& request) const;
    Reply _open(const QByteArray& body);
    Reply _close(const QByteArray& body);

    nlohmann::ordered_json _fixture;
    QString _token;
    Printer _print;
    nlohmann::ordered_json _sheets = nlohmann::ordered_json::array();
    int _nextId = 1;
};

} // namespace qor

#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerResponder>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace qor {

// The connector's five requests on the loopback, from a fixture of employees and operations
// per employee. Worksheets live in memory: PUT opens one, POST closes it, GET lists the
// employee's worksheets of the day. Every request must carry the bearer token. Per method it can
// be made slow, silent or failing, to show what the application does with such a connector.
class StandinMultipress : public QAbstractHttpServer
{
public:
    using Printer = std::function<void(const QString& line)>;

    // Throws std::runtime_error when the fixture is not an object with "employees" and "operations".
    StandinMultipress(const QByteArray& fixture, QString token, Printer print);

    // How the requests of one method are answered.
    struct Behaviour
    {
        std::chrono::milliseconds delay{0};
        // Accepts the request and never answers.
        bool silent = false;
        // Answers with this status instead (when not 0), without doing what was asked...
        int failStatus = 0;
        // ...or after doing it, as a connector whose reply is lost. A redirect (3xx) points back at
        // the same path, where a client that followed it would ask again with a GET.
        bool failAfterEffect = false;
        // Answers 200 with this error number of MultiPress's own (when not 0), without doing what
        // was asked.
        qint64 errorNumber = 0;
    };

    // The committed default fixture.
    static QByteArray defaultFixture();

    // For "GET", "PUT" or "POST"; the default behaviour answers at once.
    void setBehaviour(const QString& method, Behaviour behaviour) { _behaviours[method] = behaviour; }
    // The worksheets held, as the connector would list them.
    const nlohmann::ordered_json& worksheets() const { return _sheets; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    struct Reply
    {
        int status;
        QByteArray contentType;
        QByteArray body;
        QByteArray location{};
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
    std::map<QString, Behaviour> _behaviours;
    std::vector<std::shared_ptr<QHttpServerResponder>> _unanswered;
};

} // namespace qor

#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QHttpServerResponder>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace qor {

// The connector's five requests on the loopback, from a fixture of employees and operations
// per employee. Worksheets live in memory, each on its day: PUT opens one, POST closes it, GET
// lists the employee's worksheets of the day its `date` names. Every request must carry the
// bearer token. Per method or per route it can be made slow, silent, failing or answering as
// told, to show what the application does with such a connector; it keeps every request it saw.
class StandinMultipress : public QAbstractHttpServer
{
public:
    using Printer = std::function<void(const QString& line)>;

    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body{};
        // Sent as the location header when set.
        QByteArray location{};
    };

    // How the requests of one method or route are answered.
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
        // Answers with this, as it stands, instead of doing what was asked.
        std::optional<Reply> reply{};
    };

    // A request as it came.
    struct Request
    {
        QString method;
        QString path;
        QByteArray query;                      // still encoded
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        // "PUT /connector/employees/handleWorkSheets"
        QString route() const { return method + QLatin1Char(' ') + path; }
    };

    // Throws std::runtime_error when the fixture is not an object with "employees" and "operations".
    StandinMultipress(const QByteArray& fixture, QString token, Printer print = {});

    // The committed default fixture.
    static QByteArray defaultFixture();

    // For a method ("PUT") or one route ("PUT /connector/employees/handleWorkSheets"), which wins
    // over its method's; the default behaviour answers at once.
    void setBehaviour(const QString& methodOrRoute, Behaviour behaviour);
    // The route answers with `reply` whatever was asked.
    void answer(const QString& route, Reply reply);

    // The worksheets held, as the connector would list them.
    const nlohmann::ordered_json& worksheets() const { return _sheets; }
    // Holds these worksheets instead, as if opened earlier; each is listed on the day of its
    // "date" and closed by its "id".
    void setWorksheets(nlohmann::ordered_json sheets) { _sheets = std::move(sheets); }

    // Every request since the start or the last takeSeen(), in order.
    const std::vector<Request>& seen() const { return _seen; }
    std::vector<Request> takeSeen() { return std::exchange(_seen, {}); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    // How this request is answered: its route's behaviour, else its method's.
    virtual Behaviour behaviourFor(const Request& request) const;

private:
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
    std::vector<Request> _seen;
    std::vector<std::shared_ptr<QHttpServerResponder>> _unanswered;
};

} // namespace qor

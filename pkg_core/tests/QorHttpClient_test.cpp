#include "QorClosedPort.h"
#include "QorTestPrinters.h"
#include "QorTestWaits.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorWaitFor.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>

using namespace qor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Seen
{
    QString method;
    QByteArray target; // path and encoded query as sent
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct Answer
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body{};
    QByteArray location{};
    bool never = false; // keep the client waiting
};

// A loopback server answering every request with answer(request), recording what it saw.
class LoopbackServer : public QAbstractHttpServer
{
public:
    explicit LoopbackServer(std::function<Answer(const Seen&)> answer) : _answer(std::move(answer))
    {
        port = listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

    quint16 port = 0;
    std::vector<Seen> seen;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        Seen s;
        s.method = QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                           static_cast<int>(request.method())))
                       .toUpper();
        s.target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        for (const auto& [name, value] : request.headers())
            s.headers.insert(name.toLower(), value);
        s.body = request.body();
        seen.push_back(s);
        const Answer answer = _answer(s);
        if (answer.never) {
            _waiting.push_back(std::make_unique<QHttpServerResponder>(makeResponder(request, socket)));
            return true;
        }
        auto responder = makeResponder(request, socket);
        const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
        if (!answer.location.isEmpty())
            responder.write(answer.body,
                            {{"content-type", answer.contentType}, {"location", answer.location}}, status);
        else
            responder.write(answer.body, {{"content-type", answer.contentType}}, status);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    std::function<Answer(const Seen&)> _answer;
    std::vector<std::unique_ptr<QHttpServerResponder>> _waiting;
};

// Records what passes the chain, in order, under a name.
class Recorder : public QorHttpInterceptor
{
public:
    Recorder(QString name, QStringList& log) : _name(std::move(name)), _log(log) {}
    void onRequest(QorHttpRequest& request) override
    {
        _log << _name + QStringLiteral(" request ") +
                    request.headers.value(QStringLiteral("content-type")).value_or(QStringLiteral("-"));
    }
    void onResponse(QorHttpResponse& response) override
    {
        _log << _name + QStringLiteral(" response ") + QString::number(response.statusCode);
    }
    void onError(const QorHttpException& error) override
    {
        _log << _name + QStringLiteral(" error ") + QString::number(static_cast<int>(error.kind()));
    }

private:
    QString _name;
    QStringList& _log;
};

QorHttpRequest requestOf(const QString& method, const QString& url,
                         std::optional<QByteArray> body = std::nullopt)
{
    QorHttpRequest request;
    request.method = method;
    request.url = QUrl(url);
    request.body = std::move(body);
    return request;
}

QorHttpException failureOf(QorHttpClient& client, QorHttpRequest request)
{
    try {
        waitForResult(client.fetch(std::move(request)));
    } catch (const QorHttpException& error) {
        return error;
    }
    ADD_FAILURE() << "the request did not fail";
    throw std::logic_error("no failure");
}

} // namespace

TEST(QorHttpClientTest, sendsBaseHeadersAndLabelsBodiesAsJsonThroughTheChainInOrder)
{
    LoopbackServer server([](const Seen& seen) {
        if (seen.method == QStringLiteral("PUT"))
            return Answer{200, "text/plain", "opened"};
        return Answer{200, "application/json; charset=utf-8", R"({"b":1,"a":[true]})"};
    });
    QStringList log;
    QorHttpClient client;
    client.baseHeaders().set(QStringLiteral("authorization"), QStringLiteral("Bearer secret"));
    client.interceptors().push_back(std::make_shared<Recorder>(QStringLiteral("first"), log));
    client.interceptors().push_back(std::make_shared<Recorder>(QStringLiteral("second"), log));

    const auto got =
        waitForResult(client.fetch(requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/x?q=1")))));
    EXPECT_TRUE(got.data.is_object());
    EXPECT_EQ(got.data.dump(), R"({"b":1,"a":[true]})"); // reply order kept
    EXPECT_EQ(got.statusCode, 200);
    EXPECT_EQ(got.statusMessage, QStringLiteral("OK"));

    auto put =
        requestOf(QStringLiteral("PUT"), server.url(QStringLiteral("/x")), QByteArray("date=1&data=%7B%7D"));
    const auto text = waitForResult(client.fetch(std::move(put)));
    EXPECT_EQ(text.data, "opened");

    ASSERT_EQ(server.seen.size(), 2u);
    EXPECT_EQ(server.seen[0].target, "/x?q=1");
    EXPECT_EQ(server.seen[0].headers.value("authorization"), "Bearer secret");
    EXPECT_FALSE(server.seen[0].headers.contains("content-type"));
    EXPECT_EQ(server.seen[1].headers.value("content-type"), "application/json");
    EXPECT_EQ(server.seen[1].headers.value("authorization"), "Bearer secret");
    EXPECT_EQ(server.seen[1].body, "date=1&data=%7B%7D");
    EXPECT_THAT(log,
                ElementsAre(QStringLiteral("first request -"), QStringLiteral("second request -"),
                            QStringLiteral("first response 200"), QStringLiteral("second response 200"),
                            QStringLiteral("first request application/json"),
                            QStringLiteral("second request application/json"),
                            QStringLiteral("first response 200"), QStringLiteral("second response 200")));
}

TEST(QorHttpClientTest, aGivenContentTypeIsKept)
{
    LoopbackServer server([](const Seen&) { return Answer{200, "text/plain", ""}; });
    QorHttpClient client;
    auto request = requestOf(QStringLiteral("POST"), server.url(QStringLiteral("/x")), QByteArray("a=b"));
    request.headers.set(QStringLiteral("content-type"), QStringLiteral("text/plain"));
    const auto reply = waitForResult(client.fetch(std::move(request)));
    EXPECT_EQ(reply.data, "");
    EXPECT_EQ(server.seen.at(0).headers.value("content-type"), "text/plain");
}

// User information is dropped on purpose, from texts and from what Qt sends: given the chance,
// Qt would answer a 401 with the password as Basic credentials.
TEST(QorHttpClientTest, failuresNameMethodUrlAndStatusButNeitherUserInformationNorHeaders)
{
    LoopbackServer server([](const Seen& seen) {
        if (seen.target == "/denied")
            return Answer{401, "text/plain", "no"};
        if (seen.target == "/broken")
            return Answer{500, "application/json", "{"};
        // Cut off inside a value that must not reach a log.
        return Answer{200, "application/json", R"({"bank_iban":"NL91ABNA0417)"};
    });
    QStringList log;
    QorHttpClient client;
    client.baseHeaders().set(QStringLiteral("authorization"), QStringLiteral("Bearer secret-token"));
    client.interceptors().push_back(std::make_shared<Recorder>(QStringLiteral("only"), log));
    const QString withUser = QStringLiteral("http://user:hunter2@127.0.0.1:%1").arg(server.port);

    struct Case
    {
        QString path;
        QorHttpException::Kind kind;
        std::optional<int> status;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("/denied"), QorHttpException::Kind::status, 401,
         QStringLiteral("GET ") + server.url(QStringLiteral("/denied")) +
             QStringLiteral(" failed: status 401 Unauthorized")},
        {QStringLiteral("/broken"), QorHttpException::Kind::status, 500,
         QStringLiteral("failed: status 500 Internal Server Error")},
        {QStringLiteral("/garbled"), QorHttpException::Kind::decoding, 200,
         QStringLiteral("failed: the reply is not valid JSON")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto error = failureOf(client, requestOf(QStringLiteral("GET"), withUser + c.path));
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(error.statusCode(), c.status);
        EXPECT_THAT(error.what(), HasSubstr(c.text.toStdString()));
        EXPECT_THAT(error.what(), Not(HasSubstr("hunter2")));
        EXPECT_THAT(error.what(), Not(HasSubstr("user")));
        EXPECT_THAT(error.what(), Not(HasSubstr("secret-token")));
        EXPECT_THAT(error.what(), Not(HasSubstr("NL91")));
    }
    EXPECT_THAT(log, ElementsAre(QStringLiteral("only request -"), QStringLiteral("only error 2"),
                                 QStringLiteral("only request -"), QStringLiteral("only error 2"),
                                 QStringLiteral("only request -"), QStringLiteral("only error 3")));
    // The password never went on the wire.
    for (const auto& seen : server.seen)
        EXPECT_EQ(seen.headers.value("authorization"), "Bearer secret-token");
}

TEST(QorHttpClientTest, aRefusedConnectionFails)
{
    const qor::test::QorClosedPort closed;
    const quint16 closedPort = closed.port();
    QorHttpClient client;
    const auto error = failureOf(
        client, requestOf(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort)));
    EXPECT_EQ(error.kind(), QorHttpException::Kind::connection);
    EXPECT_FALSE(error.statusCode());
    EXPECT_THAT(
        error.what(),
        HasSubstr(QStringLiteral("GET http://127.0.0.1:%1/x failed: ").arg(closedPort).toStdString()));
}

// Stricter than following every redirect, on purpose: the bearer token never goes to another origin.
TEST(QorHttpClientTest, redirectsAreFollowedOnlyWithinTheSameOrigin)
{
    LoopbackServer other([](const Seen&) { return Answer{200, "text/plain", "elsewhere"}; });
    LoopbackServer server([&](const Seen& seen) {
        if (seen.target == "/away")
            return Answer{302, "text/plain", "", other.url(QStringLiteral("/steal")).toUtf8()};
        if (seen.target == "/here")
            return Answer{302, "text/plain", "", "/target"};
        return Answer{200, "text/plain", "arrived"};
    });
    QorHttpClient client;
    client.baseHeaders().set(QStringLiteral("authorization"), QStringLiteral("Bearer secret"));

    EXPECT_EQ(
        waitForResult(client.fetch(requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/here")))))
            .data,
        "arrived");
    EXPECT_EQ(server.seen.back().headers.value("authorization"), "Bearer secret");

    const auto error =
        failureOf(client, requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/away"))));
    EXPECT_EQ(error.kind(), QorHttpException::Kind::redirect);
    EXPECT_EQ(error.statusCode(), 302);
    EXPECT_TRUE(other.seen.empty());
}

// Qt would send a redirected PUT or POST again as a GET without its body, and that GET's success
// would pass for the PUT's.
TEST(QorHttpClientTest, aRequestThatChangesSomethingNeverFollowsARedirect)
{
    for (const int status : {301, 302, 303, 307, 308}) {
        LoopbackServer server([status](const Seen& seen) {
            if (seen.target == "/here")
                return Answer{status, "text/plain", "", "/target"};
            return Answer{200, "text/plain", "arrived"};
        });
        QorHttpClient client;
        for (const QString& method : {QStringLiteral("PUT"), QStringLiteral("POST")}) {
            const auto error =
                failureOf(client, requestOf(method, server.url(QStringLiteral("/here")), "a=1"));
            EXPECT_EQ(error.kind(), QorHttpException::Kind::redirect) << status;
            EXPECT_EQ(error.statusCode(), status);
            EXPECT_THAT(error.what(),
                        HasSubstr(QStringLiteral("redirected (status %1)").arg(status).toStdString()));
        }
        ASSERT_EQ(server.seen.size(), 2u)
            << "nothing but the two requests reached the server, status " << status;
        EXPECT_EQ(server.seen[0].method, QStringLiteral("PUT"));
        EXPECT_EQ(server.seen[1].method, QStringLiteral("POST"));
    }
}

TEST(QorHttpClientTest, forcedCloseAbortsWhatIsInFlightAndAClosedClientRefusesRequests)
{
    LoopbackServer server([](const Seen&) { return Answer{.never = true}; });
    QorHttpClient client;
    std::optional<QorHttpException::Kind> kind;
    auto pending = [&]() -> QCoro::Task<> {
        try {
            co_await client.fetch(requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/slow"))));
        } catch (const QorHttpException& error) {
            kind = error.kind();
        }
    };
    auto task = pending();
    ASSERT_TRUE(qor::test::eventually([&] { return server.seen.size() == 1; }));
    client.close(true);
    ASSERT_TRUE(qor::test::eventually([&] { return kind.has_value(); }));
    EXPECT_EQ(*kind, QorHttpException::Kind::cancelled);

    EXPECT_EQ(failureOf(client, requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/x")))).kind(),
              QorHttpException::Kind::closed);
    EXPECT_EQ(server.seen.size(), 1u);
}

TEST(QorHttpClientTest, theConnectTimeOutEndsARequestThatCannotConnect)
{
    // A listener that accepts nothing and whose backlog is full leaves new connections hanging.
    QTcpServer stalled;
    stalled.setListenBacklogSize(0);
    ASSERT_TRUE(stalled.listen(QHostAddress::LocalHost));
    stalled.pauseAccepting();
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, stalled.serverPort());
    }
    // Once one filler is through, the backlog is full.
    ASSERT_TRUE(qor::test::eventually([&] {
        return std::ranges::any_of(
            fillers, [](const auto& filler) { return filler->state() == QAbstractSocket::ConnectedState; });
    }));

    QorHttpClient client({.connectTimeout = std::chrono::milliseconds(200)});
    const auto error =
        failureOf(client, requestOf(QStringLiteral("GET"),
                                    QStringLiteral("http://127.0.0.1:%1/x").arg(stalled.serverPort())));
    EXPECT_EQ(error.kind(), QorHttpException::Kind::timeout);
    EXPECT_THAT(error.what(), HasSubstr("no connection within 200 ms"));
}

TEST(QorHttpClientTest, aServerThatAcceptsAndNeverAnswersIsLetGoAfterTheTimeOut)
{
    LoopbackServer silent([](const Seen&) { return Answer{.never = true}; });
    QStringList log;
    QorHttpClient client({.timeout = std::chrono::milliseconds(100)});
    client.interceptors().push_back(std::make_shared<Recorder>(QStringLiteral("r"), log));

    const auto error = failureOf(client, requestOf(QStringLiteral("GET"), silent.url(QStringLiteral("/x"))));

    EXPECT_EQ(error.kind(), QorHttpException::Kind::timeout);
    EXPECT_THAT(error.what(), HasSubstr("no reply within 100 ms"));
    EXPECT_EQ(log.back(), QStringLiteral("r error ") +
                              QString::number(static_cast<int>(QorHttpException::Kind::timeout)));
    EXPECT_EQ(silent.seen.size(), 1u);
}

namespace {

// Answers every connection with fixed bytes once the request has arrived, then keeps it open.
class RawServer : public QTcpServer
{
public:
    explicit RawServer(QByteArray reply) : _reply(std::move(reply))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (socket->readAll().contains("\r\n\r\n"))
                        socket->write(_reply);
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(serverPort()); }

private:
    QByteArray _reply;
};

QByteArray chunked(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n" +
           QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
}

} // namespace

TEST(QorHttpClientTest, repliesOverTheSizeLimitAreRefusedWithoutWaitingForTheirEnd)
{
    struct Case
    {
        const char* name;
        QByteArray reply;
    };
    const Case cases[] = {
        // The announced length alone refuses it: the body never comes.
        {"announced", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1073741824\r\n\r\nab"},
        {"streamed without a length", chunked(QByteArray(QorHttpClient::kMaxReplyBytes + 1, 'x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.reply);
        // The time-out only keeps a broken limit from hanging the test.
        QorHttpClient client({.timeout = std::chrono::milliseconds(20000)});
        const auto error = failureOf(client, requestOf(QStringLiteral("GET"), server.url()));
        EXPECT_EQ(error.kind(), QorHttpException::Kind::tooLarge);
        EXPECT_THAT(error.what(), HasSubstr("larger than 16777216 bytes"));
    }

    RawServer atTheLimit(chunked(QByteArray(QorHttpClient::kMaxReplyBytes, 'x')) + "0\r\n\r\n");
    QorHttpClient client;
    EXPECT_EQ(waitForResult(client.fetch(requestOf(QStringLiteral("GET"), atTheLimit.url())))
                  .data.get<std::string>()
                  .size(),
              std::size_t(QorHttpClient::kMaxReplyBytes));
}

TEST(QorHttpClientTest, jsonNestedDeeperThanTheLimitIsRefusedAsMalformed)
{
    struct Case
    {
        int depth;
        bool accepted;
    };
    const Case cases[] = {
        {QorHttpClient::kMaxJsonDepth, true}, {QorHttpClient::kMaxJsonDepth + 1, false}, {1000000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        const QByteArray body = QByteArray(c.depth, '[') + QByteArray(c.depth, ']');
        LoopbackServer server([&body](const Seen&) { return Answer{.body = body}; });
        QorHttpClient client;
        if (c.accepted) {
            EXPECT_TRUE(waitForResult(client.get(QUrl(server.url(QStringLiteral("/x"))))).data.is_array());
            continue;
        }
        const auto error =
            failureOf(client, requestOf(QStringLiteral("GET"), server.url(QStringLiteral("/x"))));
        EXPECT_EQ(error.kind(), QorHttpException::Kind::decoding);
        EXPECT_THAT(error.what(), HasSubstr("nested deeper than 512 levels"));
    }
}

namespace {

// Reads each whole request, records its method and body and hangs up without answering: closed normally
// or reset, as a server that acted on the request and then failed would.
class HangingUpServer : public QTcpServer
{
public:
    explicit HangingUpServer(bool reset) : _reset(reset)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _read(socket); });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(serverPort()); }

    std::vector<std::pair<QByteArray, QByteArray>> requests; // method and body

private:
    void _read(QTcpSocket* socket)
    {
        QByteArray& received = _received[socket];
        received += socket->readAll();
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        qint64 length = 0;
        for (const QByteArray& line : received.left(headerEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        if (received.size() < headerEnd + 4 + length)
            return;
        requests.emplace_back(received.left(received.indexOf(' ')), received.sliced(headerEnd + 4));
        _received.remove(socket);
        if (_reset) {
            // No lingering: closing sends a reset instead of an orderly end.
            const linger now{1, 0};
            ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now,
                         sizeof now);
        }
        socket->abort();
        socket->deleteLater();
    }

    bool _reset;
    QHash<QTcpSocket*, QByteArray> _received;
};

} // namespace

// The peer may have acted on a request whose connection then broke: a PUT that opened a worksheet
// must not open a second one because the HTTP layer quietly sent it again.
TEST(QorHttpClientTest, aRequestThatIsNotSafeToRepeatIsSentOnceWhenTheConnectionBreaksBeforeTheReply)
{
    struct Case
    {
        const char* method;
        std::optional<QByteArray> body;
    };
    const Case cases[] = {
        {"PUT", QByteArray("date=1&data=%7B%7D")},
        {"PUT", std::nullopt},
        {"POST", QByteArray("date=1&data=%7B%7D")},
        {"DELETE", std::nullopt},
    };
    for (const bool reset : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.method) + (c.body ? " with a body" : " without a body") +
                         (reset ? ", reset" : ", closed"));
            HangingUpServer server(reset);
            QorHttpClient client;
            const auto error =
                failureOf(client, requestOf(QString::fromLatin1(c.method), server.url(), c.body));
            EXPECT_EQ(error.kind(), QorHttpException::Kind::connection);
            EXPECT_THAT(error.what(), HasSubstr(std::string(c.method) + " " + server.url().toStdString() +
                                                " failed: the connection ended before the reply"));
            EXPECT_THAT(server.requests, ElementsAre(std::pair(QByteArray(c.method), c.body.value_or(""))));
        }
    }
}

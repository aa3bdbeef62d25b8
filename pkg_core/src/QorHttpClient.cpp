#include "qor/core/QorHttpClient.h"

#include "qor/core/QorDeleteLater.h"
#include "qor/core/QorHttpContentTypeInterceptor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <qcoro/qcoronetworkreply.h>
#include <stdexcept>
#include <string>

namespace qor {

namespace {

// Set on a reply that one of our watchdogs aborted: why, as the failure's kind and text.
constexpr const char* kAbortKindProperty = "qorAbortKind";
constexpr const char* kAbortTextProperty = "qorAbortText";

void abortFor(QNetworkReply* reply, QorHttpException::Kind kind, const QString& text)
{
    if (reply->property(kAbortKindProperty).isValid())
        return;
    reply->setProperty(kAbortKindProperty, static_cast<int>(kind));
    reply->setProperty(kAbortTextProperty, text);
    reply->abort();
}

// Aborts the reply as timed out unless it finishes within `limit`; the timer dies with the reply.
QTimer* startTimeoutWatchdog(QNetworkReply* reply, std::chrono::milliseconds limit, const QString& text)
{
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply,
                     [reply, text] { abortFor(reply, QorHttpException::Kind::timeout, text); });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(limit);
    return timer;
}

// The body of a request that must reach the server at most once. Qt's HTTP layer sends a request
// again by itself when the connection ends before the reply, whatever the method, and rewinds its
// body first: refusing that rewind once the request may have gone out makes the request fail
// instead. Once the server has answered, a rewind is for a request it asked for (a redirect that
// keeps the method, a challenge) and goes ahead.
class SendOnceBody : public QIODevice
{
public:
    SendOnceBody(QByteArray data, QObject* parent)
        : QIODevice(parent), _data(std::move(data)), _mayRewind(!_data.isEmpty())
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void answered() { _mayRewind = true; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return _data.size(); }
    bool seek(qint64 pos) override { return (pos >= this->pos() || _mayRewind) && QIODevice::seek(pos); }
    bool reset() override
    {
        if (!_mayRewind || !QIODevice::seek(0))
            return false;
        // As new: an empty body is never read, so nothing else would mark it sent.
        _mayRewind = !_data.isEmpty();
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Qt asks for the body only once the headers are out.
        _mayRewind = false;
        const qint64 count = std::min(maxSize, _data.size() - pos());
        std::memcpy(data, _data.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _data;
    bool _mayRewind;
};

// Only these may be sent twice: the peer does not act on them.
bool isSafeToRepeat(const QString& method)
{
    return method == QLatin1String("GET") || method == QLatin1String("HEAD");
}

QNetworkReply* send(QNetworkAccessManager& network, const QNetworkRequest& request, const QString& method,
                    const std::optional<QByteArray>& body)
{
    const QByteArray verb = method.toUtf8();
    if (isSafeToRepeat(method))
        return body ? network.sendCustomRequest(request, verb, *body)
                    : network.sendCustomRequest(request, verb);
    auto* once = new SendOnceBody(body.value_or(QByteArray()), nullptr);
    QNetworkReply* reply = network.sendCustomRequest(request, verb, once);
    once->setParent(reply);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, once, [once] { once->answered(); });
    return reply;
}

// A reply body that is not what its content type says, or is nested too deep to handle.
class DecodingFailure : public std::runtime_error
{
    using std::runtime_error::runtime_error;
};

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool isRedirect(int status)
{
    return status >= 300 && status <= 399;
}

// JSON when the reply says so (an empty JSON body is null), else the text.
nlohmann::ordered_json decode(const QorHttpHeaders& headers, const QByteArray& body)
{
    const QString contentType = headers.value(QStringLiteral("content-type")).value_or(QString());
    if (!contentType.contains(QLatin1String("json"), Qt::CaseInsensitive))
        return QString::fromUtf8(body).toStdString();
    if (body.trimmed().isEmpty())
        return nullptr;
    // The parser builds iteratively, but the nesting must still be bounded: printing and copying
    // a value recurse through it.
    const auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t event, auto&) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) &&
            depth >= QorHttpClient::kMaxJsonDepth)
            throw DecodingFailure("nested deeper than " + std::to_string(QorHttpClient::kMaxJsonDepth) +
                                  " levels");
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(body.begin(), body.end(), limitDepth);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own text quotes what it read last, which may be part of a bank account or
        // a token: only the position goes on.
        throw DecodingFailure("syntax error at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception& error) {
        throw DecodingFailure("JSON error " + std::to_string(error.id));
    }
}

} // namespace

QorHttpClient::QorHttpClient(QorHttpOptions options, QObject* parent)
    : QObject(parent), _options(std::move(options)), _network(new QNetworkAccessManager(this))
{
    _network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    _interceptors.push_back(std::make_shared<QorHttpContentTypeInterceptor>());
}

QorHttpClient::~QorHttpClient() = default;

QCoro::Task<QorHttpResponse> QorHttpClient::get(const QUrl& url)
{
    QorHttpRequest request;
    request.url = url;
    return fetch(std::move(request));
}

QCoro::Task<QorHttpResponse> QorHttpClient::fetch(QorHttpRequest request)
{
    QorHttpHeaders headers = _baseHeaders;
    for (const auto& [name, values] : request.headers.entries()) {
        headers.remove(name);
        for (const QString& value : values)
            headers.add(name, value);
    }
    request.headers = std::move(headers);
    if (!_options.baseUrl.isEmpty() && request.url.isRelative())
        request.url = QUrl(_options.baseUrl).resolved(request.url);

    for (const auto& interceptor : _interceptors)
        interceptor->onRequest(request);
    if (_closed)
        _fail(QorHttpException(QorHttpException::Kind::closed, request.method, request.url,
                               QStringLiteral("the client is closed")));

    // The user information never goes on the wire: the authorization header says who calls.
    QNetworkRequest networkRequest(request.url.adjusted(QUrl::RemoveUserInfo));
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                isSafeToRepeat(request.method) ? QNetworkRequest::SameOriginRedirectPolicy
                                                               : QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, values] : request.headers.entries())
        networkRequest.setRawHeader(name.toUtf8(), values.join(QStringLiteral(", ")).toUtf8());
    QNetworkReply* sent = send(*_network, networkRequest, request.method, request.body);
    QPointer<QNetworkReply> reply(sent);
    _inFlight.push_back(reply);
    _startConnectTimer(sent);
    _startTimeoutTimer(sent);
    _limitReplySize(sent);

    QPointer<QorHttpClient> self(this);
    co_await sent;
    if (!self || !reply)
        throw QorHttpException(QorHttpException::Kind::cancelled, request.method, request.url,
                               QStringLiteral("the client is gone"));
    std::erase(_inFlight, reply);
    const QorDeleteLaterPtr<QNetworkReply> done(sent);

    if (const QVariant kind = sent->property(kAbortKindProperty); kind.isValid())
        _fail(QorHttpException(static_cast<QorHttpException::Kind>(kind.toInt()), request.method, request.url,
                               sent->property(kAbortTextProperty).toString()));
    const QVariant status = sent->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (sent->error() == QNetworkReply::OperationCanceledError)
            _fail(QorHttpException(QorHttpException::Kind::cancelled, request.method, request.url,
                                   QStringLiteral("the request was aborted")));
        // A refused second send (see SendOnceBody) has no text of Qt's own.
        const QString text = sent->error() == QNetworkReply::ContentReSendError
                                 ? QStringLiteral("the connection ended before the reply; not sent again, as "
                                                  "the server may have acted on it")
                                 : sent->errorString();
        _fail(QorHttpException(QorHttpException::Kind::connection, request.method, request.url, text));
    }

    QorHttpResponse response;
    response.request = request;
    response.statusCode = status.toInt();
    response.statusMessage = sent->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& [name, value] : sent->rawHeaderPairs())
        response.headers.add(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    const QByteArray body = sent->readAll();

    if (!isSuccess(response.statusCode)) {
        try {
            response.data = decode(response.headers, body);
        } catch (const DecodingFailure&) {
            response.data = QString::fromUtf8(body).toStdString();
        }
        if (isRedirect(response.statusCode))
            _fail(QorHttpException(
                QorHttpException::Kind::redirect, request.method, request.url,
                QStringLiteral("redirected (status %1), not followed").arg(response.statusCode), response));
        _fail(QorHttpException(
            QorHttpException::Kind::status, request.method, request.url,
            QStringLiteral("status %1 %2").arg(response.statusCode).arg(response.statusMessage).trimmed(),
            response));
    }
    if (sent->error() != QNetworkReply::NoError)
        _fail(QorHttpException(QorHttpException::Kind::connection, request.method, request.url,
                               sent->errorString()));
    try {
        response.data = decode(response.headers, body);
    } catch (const DecodingFailure& error) {
        response.data = QString::fromUtf8(body).toStdString();
        _fail(QorHttpException(
            QorHttpException::Kind::decoding, request.method, request.url,
            QStringLiteral("the reply is not valid JSON (%1)").arg(QString::fromUtf8(error.what())),
            response));
    }

    for (const auto& interceptor : _interceptors)
        interceptor->onResponse(response);
    co_return response;
}

void QorHttpClient::close(bool force)
{
    _closed = true;
    if (!force)
        return;
    // Aborting finishes the reply at once, and its request leaves the list.
    const auto replies = _inFlight;
    for (const auto& reply : replies) {
        if (reply)
            reply->abort();
    }
}

void QorHttpClient::_fail(const QorHttpException& error)
{
    for (const auto& interceptor : _interceptors)
        interceptor->onError(error);
    throw error;
}

void QorHttpClient::_startConnectTimer(QNetworkReply* reply) const
{
    if (!_options.connectTimeout)
        return;
    QTimer* timer = startTimeoutWatchdog(
        reply, *_options.connectTimeout,
        QStringLiteral("no connection within %1 ms").arg(_options.connectTimeout->count()));
    // Connected once the request is out or the reply's headers came.
    connect(reply, &QNetworkReply::requestSent, timer, &QTimer::stop);
    connect(reply, &QNetworkReply::metaDataChanged, timer, &QTimer::stop);
}

void QorHttpClient::_startTimeoutTimer(QNetworkReply* reply) const
{
    if (_options.timeout)
        startTimeoutWatchdog(reply, *_options.timeout,
                             QStringLiteral("no reply within %1 ms").arg(_options.timeout->count()));
}

void QorHttpClient::_limitReplySize(QNetworkReply* reply)
{
    const QString text = QStringLiteral("the reply is larger than %1 bytes").arg(kMaxReplyBytes);
    // The announced length refuses a reply before its body arrives; the count of received bytes
    // catches one that announces nothing or less than it sends.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, text] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxReplyBytes)
            abortFor(reply, QorHttpException::Kind::tooLarge, text);
    });
    // Nothing is read before the reply ends, so what is available is all that arrived. (The
    // progress signal is throttled and could come too late.)
    connect(reply, &QNetworkReply::readyRead, reply, [reply, text] {
        if (reply->bytesAvailable() > kMaxReplyBytes)
            abortFor(reply, QorHttpException::Kind::tooLarge, text);
    });
}

} // namespace qor

#pragma once

#include "qor/core/QorHttpHeaders.h"
#include "qor/core/QorHttpInterceptor.h"
#include "qor/core/QorHttpRequest.h"
#include "qor/core/QorHttpResponse.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace qor {

struct QorHttpOptions
{
    // Relative request URLs are resolved against it; empty means none.
    QString baseUrl{};
    // Time allowed to reach the server (host look-up, connection, request sent); none by default.
    std::optional<std::chrono::milliseconds> connectTimeout{};
    // Time allowed for the whole request, connecting and the reply together; none by default.
    std::optional<std::chrono::milliseconds> timeout{};
};

// HTTP over QNetworkAccessManager: base headers, an interceptor chain (the content-type
// interceptor first), replies decoded as JSON or text, and failures as QorHttpException.
// Redirects are followed only within the same origin, so headers never reach another host, and
// only for requests that are safe to repeat: Qt would send a redirected POST again as a bodiless
// GET, whose success says nothing about what the server did with the POST.
// A broken or hostile server cannot exhaust memory: reply bodies and JSON nesting are bounded.
class QorHttpClient : public QObject
{
    Q_OBJECT

public:
    // A reply announcing or sending more is aborted before it is read whole.
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
    // JSON nested deeper is refused as malformed.
    static constexpr int kMaxJsonDepth = 512;

    explicit QorHttpClient(QorHttpOptions options = {}, QObject* parent = nullptr);
    ~QorHttpClient() override;

    const QorHttpOptions& options() const { return _options; }

    QorHttpHeaders& baseHeaders() { return _baseHeaders; }
    const QorHttpHeaders& baseHeaders() const { return _baseHeaders; }

    std::vector<std::shared_ptr<QorHttpInterceptor>>& interceptors() { return _interceptors; }

    // Sends the request through the chain; throws QorHttpException when it fails.
    QCoro::Task<QorHttpResponse> fetch(QorHttpRequest request);
    QCoro::Task<QorHttpResponse> get(const QUrl& url);

    // Refuses new requests; with force, aborts those in flight (their callers get a failure).
    void close(bool force = false);
    bool isClosed() const { return _closed; }

private:
    // Runs the error interceptors, then throws.
    [[noreturn]] void _fail(const QorHttpException& error);
    void _startConnectTimer(QNetworkReply* reply) const;
    void _startTimeoutTimer(QNetworkReply* reply) const;
    static void _limitReplySize(QNetworkReply* reply);

    QorHttpOptions _options;
    QorHttpHeaders _baseHeaders;
    std::vector<std::shared_ptr<QorHttpInterceptor>> _interceptors;
    QNetworkAccessManager* _network;
    std::vector<QPointer<QNetworkReply>> _inFlight;
    bool _closed = false;
};

} // namespace qor

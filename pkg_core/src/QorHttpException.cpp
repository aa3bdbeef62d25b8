/*
 * Builds the message of a failed HTTP call and keeps the failure's kind, with the reply if one
 * came.
 */
#include "qor/core/QorHttpException.h"

namespace qor {

namespace {

std::string describe(const QString& method, const QUrl& url, const QString& detail)
{
    // The user information is cut out, so a password in the URL stays out of the message.
    return QStringLiteral("%1 %2 failed: %3")
        .arg(method, QString::fromUtf8(url.toEncoded(QUrl::RemoveUserInfo)), detail)
        .toStdString();
}

} // namespace

QorHttpException::QorHttpException(Kind kind, const QString& method, const QUrl& url, const QString& detail,
                                   std::optional<QorHttpResponse> response)
    : std::runtime_error(describe(method, url, detail)), _kind(kind), _response(std::move(response))
{}

std::optional<int> QorHttpException::statusCode() const
{
    // A timeout, for one, has no reply and so no status.
    if (!_response)
        return std::nullopt;
    return _response->statusCode;
}

} // namespace qor

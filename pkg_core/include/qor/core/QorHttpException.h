#pragma once

#include "qor/core/QorHttpResponse.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <stdexcept>

namespace qor {

// A failed request. The text names the method, the URL without its user information and what
// went wrong; it never holds header values.
class QorHttpException : public std::runtime_error
{
public:
    enum class Kind
    {
        connection, // no connection or a broken transfer
        timeout,    // no connection within the connect time-out, or no reply within the time-out
        status,     // a status outside 200 to 299, other than a redirect
        decoding,   // a reply that cannot be decoded
        cancelled,  // aborted by close(force)
        closed,     // sent on a closed client
        tooLarge,   // a reply body over the size limit
        redirect,   // a redirect that is not followed: any for PUT and POST, to another origin for GET
    };

    QorHttpException(Kind kind, const QString& method, const QUrl& url, const QString& detail,
                     std::optional<QorHttpResponse> response = std::nullopt);

    Kind kind() const { return _kind; }
    // The reply, for failures that got one (status, redirect and decoding failures).
    const std::optional<QorHttpResponse>& response() const { return _response; }
    std::optional<int> statusCode() const;

private:
    Kind _kind;
    std::optional<QorHttpResponse> _response;
};

} // namespace qor

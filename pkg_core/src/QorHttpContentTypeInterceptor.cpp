/*
 * Labels a request that has a body as JSON, unless its headers already name a content type.
 */
#include "qor/core/QorHttpContentTypeInterceptor.h"

namespace qor {

void QorHttpContentTypeInterceptor::onRequest(QorHttpRequest& request)
{
    if (request.body && !request.headers.contains(QStringLiteral("content-type")))
        request.headers.set(QStringLiteral("content-type"), QStringLiteral("application/json"));
}

} // namespace qor

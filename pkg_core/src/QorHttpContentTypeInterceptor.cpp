#include "qor/core/QorHttpContentTypeInterceptor.h"

namespace qor {

void QorHttpContentTypeInterceptor::onRequest(QorHttpRequest& request)
{
    if (request.body && !request.headers.contains("content-type"))
        request.headers.set("content-type", "application/json");
}

} // namespace qor

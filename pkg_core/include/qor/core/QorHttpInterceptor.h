#pragma once

#include "qor/core/QorHttpException.h"
#include "qor/core/QorHttpRequest.h"
#include "qor/core/QorHttpResponse.h"

namespace qor {

// A step of the client's chain: requests pass the interceptors in order before they are sent,
// replies and failures in the same order after. Each may change what it is given.
class QorHttpInterceptor
{
public:
    virtual ~QorHttpInterceptor() = default;

    virtual void onRequest(QorHttpRequest& request) { (void)request; }
    virtual void onResponse(QorHttpResponse& response) { (void)response; }
    virtual void onError(const QorHttpException& error) { (void)error; }
};

} // namespace qor

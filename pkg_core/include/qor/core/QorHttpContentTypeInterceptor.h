#pragma once

#include "qor/core/QorHttpInterceptor.h"

namespace qor {

// A request with a body and no content type is labelled "application/json".
class QorHttpContentTypeInterceptor : public QorHttpInterceptor
{
public:
    void onRequest(QorHttpRequest& request) override;
};

} // namespace qor

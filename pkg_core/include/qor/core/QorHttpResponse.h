#pragma once

#include "qor/core/QorHttpHeaders.h"
#include "qor/core/QorHttpRequest.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace qor {

// A reply with its decoded body: a JSON value when the reply says it is JSON, else the text as
// a JSON string; null for an empty body.
struct QorHttpResponse
{
    QorHttpRequest request;
    int statusCode = 0;
    QString statusMessage;
    QorHttpHeaders headers;
    nlohmann::ordered_json data;
};

} // namespace qor

#pragma once

#include "qor/core/QorHttpHeaders.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace qor {

// One request as the interceptors see it. A relative url is resolved against the client's base
// URL; the client's base headers are merged in before the interceptors run.
struct QorHttpRequest
{
    QString method = QStringLiteral("GET");
    QUrl url;
    QorHttpHeaders headers;
    std::optional<QByteArray> body;
};

} // namespace qor

#pragma once

#include "qor/core/QorHttpInterceptor.h"

#include <QString>
#include <functional>

namespace qor {

// Prints every request, reply and failure, one line per print, each starting with "[HTTP]".
// Never prints the URL's user information or the authorization header.
class HttpLoggingInterceptor : public QorHttpInterceptor
{
public:
    using Printer = std::function<void(const QString& line)>;

    // Lines go to standard output unless a printer is given.
    explicit HttpLoggingInterceptor(Printer printer = {});

    void onRequest(QorHttpRequest& request) override;
    void onResponse(QorHttpResponse& response) override;
    void onError(const QorHttpException& error) override;

    static const QString TAG;

private:
    void _prettyPrintJson(const nlohmann::ordered_json& object) const;

    Printer _print;
};

} // namespace qor

#pragma once

#include "qor/core/QorHttpInterceptor.h"

#include <QString>
#include <functional>

namespace qor {

// Prints every request, reply and failure, one line per print, each starting with "[HTTP]".
// Never prints the URL's user information, the authorization header or an employee's birth date
// and bank details; a body is cut after kMaxLoggedBodyBytes.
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
    static constexpr qsizetype kMaxLoggedBodyBytes = 64 * 1024;

private:
    void _prettyPrintJson(const nlohmann::ordered_json& object) const;
    // Prints text as [DATA] lines, cut after kMaxLoggedBodyBytes with a line saying how much was left out.
    void _printData(const QString& text) const;

    Printer _print;
};

} // namespace qor

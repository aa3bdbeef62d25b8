#pragma once

#include "qor/core/QorHttpInterceptor.h"

#include <QString>
#include <functional>

namespace qor {

// Prints every request, reply and failure, one line per print, each starting with "[HTTP]".
// Never prints the URL's user information or the authorization header. Private values (bank,
// birth, e-mail, phone, passwords, tokens, sessions) are masked by key at any depth, a reply
// that is not JSON is told by its content type and length alone, and control characters are
// escaped; a body is cut after kMaxLoggedBodyBytes.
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
    // The value, or a mask when the header's name says it is private.
    static QString _headerValue(const QString& name, const QString& value);
    void _prettyPrintJson(const nlohmann::ordered_json& object) const;
    // Prints text as [DATA] lines, cut after kMaxLoggedBodyBytes with a line saying how much was left out.
    void _printData(const QString& text) const;

    Printer _print;
};

} // namespace qor

/*
 * Prints HTTP traffic as lines tagged with TAG: a request, a response or a failure each has its
 * own hook, and all of them end in _print. The constructor wraps the printer so that control
 * characters are escaped in each line. Headers pass through _headerValue, and JSON objects in
 * replies are masked by key before they become text. Bodies that are shown go through _printData,
 * which limits their size and splits them into lines.
 */
#include "qor/multipress/HttpLoggingInterceptor.h"

#include "qor/core/QorDebugPrint.h"
#include "qor/core/QorStringExtension.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <string>

namespace qor {

const QString HttpLoggingInterceptor::TAG = QStringLiteral("[HTTP]");

namespace {

// Personal data and secrets that have no business on a console, by a part of their key in any
// case: MultiPress spells its keys more than one way.
bool isPersonal(const QString& key)
{
    // A part matches anywhere in the key, so EmployeeEmail is hidden through "email", and a key
    // such as cubic is hidden as well because it contains "bic". A new part must be checked
    // against harmless keys for the same reason.
    static const QStringList parts{
        QStringLiteral("iban"),   QStringLiteral("bic"),      QStringLiteral("bank"),
        QStringLiteral("birth"),  QStringLiteral("bsn"),      QStringLiteral("email"),
        QStringLiteral("phone"),  QStringLiteral("password"), QStringLiteral("token"),
        QStringLiteral("secret"), QStringLiteral("session"),  QStringLiteral("cookie")};
    return std::any_of(parts.begin(), parts.end(),
                       [&key](const QString& part) { return key.contains(part, Qt::CaseInsensitive); });
}

// Builds a masked copy and leaves the reply itself untouched for its later readers. Array elements
// have no key of their own, so they are judged by the keys inside them.
nlohmann::ordered_json masked(const nlohmann::ordered_json& value)
{
    if (value.is_array()) {
        auto copy = nlohmann::ordered_json::array();
        for (const auto& element : value)
            copy.push_back(masked(element));
        return copy;
    }
    if (!value.is_object())
        return value;
    auto copy = nlohmann::ordered_json::object();
    // A personal key hides its whole value without descending: "bank" holding an object becomes
    // "***". Null stays null, which shows that the field was empty and gives nothing away.
    for (const auto& [key, member] : value.items())
        copy[key] = isPersonal(QString::fromStdString(key)) && !member.is_null()
                        ? nlohmann::ordered_json("***")
                        : masked(member);
    return copy;
}

} // namespace

// An empty printer falls back to debugPrint. The chosen printer is moved into the lambda, so the
// wrapper does not depend on the argument's lifetime.
HttpLoggingInterceptor::HttpLoggingInterceptor(Printer printer)
    // Names, texts and headers come from the connector: a terminal is never told anything by them.
    : _print([printer = printer ? std::move(printer) : Printer(debugPrint)](const QString& line) {
          printer(escapedControls(line));
      })
{}

void HttpLoggingInterceptor::onRequest(QorHttpRequest& request)
{
    // A user name and password written into the URL are dropped before it is printed.
    _print(TAG + QStringLiteral("--> ") + request.method + QStringLiteral(" ") +
           QString::fromUtf8(request.url.toEncoded(QUrl::RemoveUserInfo)));
    for (const auto& [name, values] : request.headers.entries()) {
        // Skipped altogether, so not even the header's name appears in the log.
        if (name.compare(QStringLiteral("authorization"), Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& value : values)
            _print(TAG + QStringLiteral("[HEADER]") + name + QStringLiteral(":") + _headerValue(name, value));
    }
    if (request.body)
        _printData(QString::fromUtf8(*request.body));
    _print(TAG + QStringLiteral("--> END ") + request.method);
}

void HttpLoggingInterceptor::onResponse(QorHttpResponse& response)
{
    _print(TAG + QStringLiteral("<-- ") + QString::number(response.statusCode) + QStringLiteral(" ") +
           response.statusMessage);
    for (const auto& [name, values] : response.headers.entries()) {
        QStringList shown;
        for (const QString& value : values)
            shown << _headerValue(name, value);
        _print(TAG + QStringLiteral("[HEADER]") + name + QStringLiteral(":[") +
               shown.join(QStringLiteral(", ")) + QStringLiteral("]"));
    }
    const auto& data = response.data;
    // A missing content type counts as not JSON, so such a text is reported by length only. Of
    // JSON replies, objects are masked and printed, single values are printed as they are, and
    // arrays and null give no data line.
    const QString contentType = response.headers.value(QStringLiteral("content-type")).value_or(QString());
    if (!contentType.contains(QLatin1String("json"), Qt::CaseInsensitive)) {
        // Text nobody has read as JSON cannot be masked by key: only what it is and how long.
        if (data.is_string())
            _print(TAG + QStringLiteral("[DATA]") +
                   QStringLiteral("%1, %2 bytes not shown")
                       .arg(contentType.isEmpty() ? QStringLiteral("no content type") : contentType)
                       .arg(data.get_ref<const std::string&>().size()));
    } else if (data.is_object()) {
        _prettyPrintJson(data);
    } else if (!data.is_null() && !data.is_array()) {
        _printData(QString::fromStdString(data.dump()));
    }
    _print(TAG + QStringLiteral("<-- END HTTP"));
}

void HttpLoggingInterceptor::onError(const QorHttpException& error)
{
    _print(TAG + QStringLiteral("<-- HTTP FAILED: ") + QString::fromUtf8(error.what()));
}

// Applies the rule for JSON keys to header names: Set-Cookie contains "cookie", so its value
// prints as "***".
QString HttpLoggingInterceptor::_headerValue(const QString& name, const QString& value)
{
    return isPersonal(name) ? QStringLiteral("***") : value;
}

void HttpLoggingInterceptor::_prettyPrintJson(const nlohmann::ordered_json& object) const
{
    // Masking has to come before dump, since the text it gives no longer has keys to go by. The
    // indent of 2 puts members on lines of their own, which _printData then tags one by one.
    _printData(QString::fromStdString(masked(object).dump(2)));
}

void HttpLoggingInterceptor::_printData(const QString& text) const
{
    QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters, and the full size is kept for the closing
    // note.
    const qsizetype whole = bytes.size();
    if (whole > kMaxLoggedBodyBytes) {
        bytes.truncate(kMaxLoggedBodyBytes);
        // Never end inside a UTF-8 sequence.
        while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
            bytes.chop(1);
        // After the continuation bytes this removes the lead byte, so a cut at a multi-byte
        // character drops that character even if it was complete. With a limit of 10 and a
        // two-byte character at bytes 9 and 10, 8 bytes remain; a cut after an ASCII byte removes
        // nothing more.
        if (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0x80))
            bytes.chop(1);
    }
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n')))
        _print(TAG + QStringLiteral("[DATA]") + line);
    // Compared after the trimming, so the bytes given up for a character boundary are counted: 12
    // bytes cut to 8 report 4 more.
    if (bytes.size() < whole)
        _print(TAG + QStringLiteral("[DATA]... %1 more bytes not shown").arg(whole - bytes.size()));
}

} // namespace qor

#include "qor/multipress/HttpLoggingInterceptor.h"

#include <QUrl>
#include <cstdio>
#include <set>
#include <string>

namespace qor {

const QString HttpLoggingInterceptor::TAG = QStringLiteral("[HTTP]");

namespace {

void printLine(const QString& line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

// Personal data of the employee details that has no business on a console.
bool isPersonal(const std::string& key)
{
    static const std::set<std::string> keys{"birthdate", "birthdate_mmdd", "bank_account", "bank_iban",
                                            "bank_bic"};
    return keys.count(key) > 0;
}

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
    for (const auto& [key, member] : value.items())
        copy[key] = isPersonal(key) && !member.is_null() ? nlohmann::ordered_json("***") : masked(member);
    return copy;
}

} // namespace

HttpLoggingInterceptor::HttpLoggingInterceptor(Printer printer)
    : _print(printer ? std::move(printer) : printLine)
{}

void HttpLoggingInterceptor::onRequest(QorHttpRequest& request)
{
    _print(TAG + QStringLiteral("--> ") + request.method + QStringLiteral(" ") +
           QString::fromUtf8(request.url.toEncoded(QUrl::RemoveUserInfo)));
    for (const auto& [name, values] : request.headers.entries()) {
        if (name.compare(QStringLiteral("authorization"), Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& value : values)
            _print(TAG + QStringLiteral("[HEADER]") + name + QStringLiteral(":") + value);
    }
    if (request.body)
        _printData(QString::fromUtf8(*request.body));
    _print(TAG + QStringLiteral("--> END ") + request.method);
}

void HttpLoggingInterceptor::onResponse(QorHttpResponse& response)
{
    _print(TAG + QStringLiteral("<-- ") + QString::number(response.statusCode) + QStringLiteral(" ") +
           response.statusMessage);
    for (const auto& [name, values] : response.headers.entries())
        _print(TAG + QStringLiteral("[HEADER]") + name + QStringLiteral(":[") +
               values.join(QStringLiteral(", ")) + QStringLiteral("]"));
    const auto& data = response.data;
    if (data.is_object())
        _prettyPrintJson(data);
    else if (data.is_string())
        _printData(QString::fromStdString(data.get<std::string>()));
    else if (!data.is_null() && !data.is_array())
        _printData(QString::fromStdString(data.dump()));
    _print(TAG + QStringLiteral("<-- END HTTP"));
}

void HttpLoggingInterceptor::onError(const QorHttpException& error)
{
    _print(TAG + QStringLiteral("<-- HTTP FAILED: ") + QString::fromUtf8(error.what()));
}

void HttpLoggingInterceptor::_prettyPrintJson(const nlohmann::ordered_json& object) const
{
    _printData(QString::fromStdString(masked(object).dump(2)));
}

void HttpLoggingInterceptor::_printData(const QString& text) const
{
    QByteArray bytes = text.toUtf8();
    const qsizetype whole = bytes.size();
    if (whole > kMaxLoggedBodyBytes) {
        bytes.truncate(kMaxLoggedBodyBytes);
        // Never end inside a UTF-8 sequence.
        while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
            bytes.chop(1);
        if (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0x80))
            bytes.chop(1);
    }
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n')))
        _print(TAG + QStringLiteral("[DATA]") + line);
    if (bytes.size() < whole)
        _print(TAG + QStringLiteral("[DATA]... %1 more bytes not shown").arg(whole - bytes.size()));
}

} // namespace qor

#include "qor/multipress/HttpLoggingInterceptor.h"

#include <QUrl>
#include <cstdio>

namespace qor {

const QString HttpLoggingInterceptor::TAG = "[HTTP]";

namespace {

void printLine(const QString& line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace

HttpLoggingInterceptor::HttpLoggingInterceptor(Printer printer)
    : _print(printer ? std::move(printer) : printLine)
{}

void HttpLoggingInterceptor::onRequest(QorHttpRequest& request)
{
    _print(TAG + "--> " + request.method + " " +
           QString::fromUtf8(request.url.toEncoded(QUrl::RemoveUserInfo)));
    for (const auto& [name, values] : request.headers.entries()) {
        if (name.compare("authorization", Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& value : values)
            _print(TAG + "[HEADER]" + name + ":" + value);
    }
    if (request.body)
        _print(TAG + "[DATA]" + QString::fromUtf8(*request.body));
    _print(TAG + "--> END " + request.method);
}

void HttpLoggingInterceptor::onResponse(QorHttpResponse& response)
{
    _print(TAG + "<-- " + QString::number(response.statusCode) + " " + response.statusMessage);
    for (const auto& [name, values] : response.headers.entries())
        _print(TAG + "[HEADER]" + name + ":[" + values.join(", ") + "]");
    const auto& data = response.data;
    if (data.is_object())
        _prettyPrintJson(data);
    else if (data.is_string())
        _print(TAG + "[DATA]" + QString::fromStdString(data.get<std::string>()));
    else if (!data.is_null() && !data.is_array())
        _print(TAG + "[DATA]" + QString::fromStdString(data.dump()));
    _print(TAG + "<-- END HTTP");
}

void HttpLoggingInterceptor::onError(const QorHttpException& error)
{
    _print(TAG + "<-- HTTP FAILED: " + QString::fromUtf8(error.what()));
}

void HttpLoggingInterceptor::_prettyPrintJson(const nlohmann::ordered_json& object) const
{
    const QString text = QString::fromStdString(object.dump(2));
    for (const QString& line : text.split('\n'))
        _print(TAG + "[DATA]" + line);
}

} // namespace qor

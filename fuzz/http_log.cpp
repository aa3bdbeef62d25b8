// The HTTP log prints any reply or request body, JSON or not, without throwing, each print
// starting with the tag and holding no control character that could steer a terminal.
#include "FuzzCheck.h"
#include "qor/core/QorHttpResponse.h"
#include "qor/multipress/HttpLoggingInterceptor.h"

#include <algorithm>

using namespace qor;
using Json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto expectTagged = [](const QString& line) {
        fuzz::check(line.startsWith(HttpLoggingInterceptor::TAG), "a printed line without the tag", line);
        fuzz::check(std::none_of(line.begin(), line.end(),
                                 [](QChar c) { return c.category() == QChar::Other_Control; }),
                    "a printed line with a control character", line);
    };
    HttpLoggingInterceptor interceptor(expectTagged);

    QorHttpRequest request;
    request.method = QStringLiteral("POST");
    request.url = QUrl(QStringLiteral("http://127.0.0.1:8081/connector/employees/handleWorkSheets"));
    request.body = body;
    interceptor.onRequest(request);

    // As the client decodes it: JSON when it is, else the text.
    QorHttpResponse response;
    response.request = request;
    response.statusCode = 200;
    response.data = Json::parse(body.begin(), body.end(), nullptr, false);
    if (response.data.is_discarded())
        response.data = QString::fromUtf8(body).toStdString();
    else
        response.headers.add(QStringLiteral("content-type"), QStringLiteral("application/json"));
    interceptor.onResponse(response);
    return 0;
}

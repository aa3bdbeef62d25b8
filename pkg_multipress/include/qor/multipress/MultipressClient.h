#pragma once

#include "qor/multipress/ClientApi.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace qor {

class QorHttpClient;

// Hands out the REST client of one server, made on first use and then kept.
class MultipressClient
{
public:
    MultipressClient(QorHttpClient* httpClient, QString baseUrl);
    ~MultipressClient();

    ClientApi& client();

private:
    QPointer<QorHttpClient> _httpClient;
    QString _baseUrl;
    std::unique_ptr<ClientApi> _client;
};

} // namespace qor

/*
 * Keeps the HTTP client and base URL, makes the ClientApiImpl on the first call to client() and
 * hands out that same object afterwards.
 */
#include "qor/multipress/MultipressClient.h"

#include "ClientApiImpl.h"
#include "qor/core/QorHttpClient.h"

namespace qor {

MultipressClient::MultipressClient(QorHttpClient* httpClient, QString baseUrl)
    : _httpClient(httpClient), _baseUrl(std::move(baseUrl))
{}

MultipressClient::~MultipressClient() = default;

ClientApi& MultipressClient::client()
{
    if (!_client)
        _client = std::make_unique<ClientApiImpl>(_httpClient, _baseUrl);
    return *_client;
}

} // namespace qor

/*
 * Answers cookies from the text values of the key-value store and turns a missing one into an
 * empty text; store failures pass on.
 */
#include "qor/core_ui/ApplicationImpl.h"

namespace qor {

ApplicationImpl::ApplicationImpl(QorKeyValueStore store) : _store(std::move(store))
{}

QCoro::Task<QString> ApplicationImpl::getCookie(const QString& key)
{
    const auto value = co_await _store.getString(key);
    co_return value.value_or(QString());
}

QCoro::Task<> ApplicationImpl::setCookie(const QString& key, const QString& value)
{
    co_await _store.setString(key, value);
}

} // namespace qor

/*
 * Picks the store's setter by the type held in the QVariant and opens the default store anew for
 * each call, so the environment at that moment decides the file.
 */
#include "qor/core_ui/QorPreferences.h"

#include "qor/core/QorLogger.h"
#include "qor/core_ui/QorKeyValueStore.h"

namespace qor {

QCoro::Task<> QorPreferences::set(const QString& key, const QVariant& value)
{
    const QorKeyValueStore store;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        co_await store.setInt(key, value.toLongLong());
        break;
    case QMetaType::Bool:
        co_await store.setBool(key, value.toBool());
        break;
    // A double or a text ends here even if it looks like an integer, and a value stored earlier
    // stays.
    default:
        QorLogger::named(QStringLiteral("QorPreferences")).severe(QStringLiteral("Invalid Type"));
    }
}

QCoro::Task<std::optional<qint64>> QorPreferences::getInt(const QString& key)
{
    co_return co_await QorKeyValueStore().getInt(key);
}

QCoro::Task<std::optional<bool>> QorPreferences::getBool(const QString& key)
{
    co_return co_await QorKeyValueStore().getBool(key);
}

} // namespace qor

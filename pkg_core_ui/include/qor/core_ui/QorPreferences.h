#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

// Typed integer and boolean preferences; each call uses a fresh handle on the store.
class QorPreferences
{
public:
    // Integers and booleans are stored; any other value is dropped with "Invalid Type".
    static QCoro::Task<> set(const QString& key, const QVariant& value);
    static QCoro::Task<std::optional<qint64>> getInt(const QString& key);
    static QCoro::Task<std::optional<bool>> getBool(const QString& key);
};

} // namespace qor

#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

// The per-user preferences: one JSON object of typed values (text, integer, boolean) in
// $XDG_CONFIG_HOME/qor-work-time-tracker/preferences.json, written whole and atomically. Every
// handle on the same file sees the same map. Reading a key stored with another type throws
// QorPreferenceTypeError.
class QorKeyValueStore
{
public:
    // The store at its standard place.
    QorKeyValueStore();
    explicit QorKeyValueStore(QString filePath);

    static QString defaultFilePath();
    // Writes the values whose write failed (a full disk) again. Until one succeeds they are kept
    // in memory, read back from there and reported in QorFileProblems.
    static void retryUnsaved();
    const QString& filePath() const { return _filePath; }

    QCoro::Task<std::optional<QString>> getString(const QString& key) const;
    QCoro::Task<std::optional<std::int64_t>> getInt(const QString& key) const;
    QCoro::Task<std::optional<bool>> getBool(const QString& key) const;
    QCoro::Task<> setString(const QString& key, const QString& value) const;
    QCoro::Task<> setInt(const QString& key, std::int64_t value) const;
    QCoro::Task<> setBool(const QString& key, bool value) const;

private:
    QString _filePath;
};

} // namespace qor

#pragma once

#include <QString>
#include <optional>

namespace qor {

// The well-known folders, resolved once per process on first use of instance(). A failed
// resolution is not retried: folders resolved before the failure keep their values, reading
// the others throws.
class QorPaths
{
public:
    static QorPaths& instance();

    const QString& tmp() const;
    const QString& home() const;
    const QString& documents() const;
    const QString& downloads() const;
    const QString& fonts() const;
    const QString& executable() const;

    // A fresh, unresolved set of folders; instance() is the one the application uses.
    QorPaths() = default;
    // Resolves every folder in order from the current environment; throws std::runtime_error
    // with the folder's message when a required folder is missing.
    void resolve();

private:
    static const QString& _get(const std::optional<QString>& folder, const char* name);

    std::optional<QString> _tmp;
    std::optional<QString> _home;
    std::optional<QString> _documents;
    std::optional<QString> _downloads;
    std::optional<QString> _fonts;
    std::optional<QString> _executable;
};

} // namespace qor

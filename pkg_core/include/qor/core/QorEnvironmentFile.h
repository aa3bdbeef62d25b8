#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// One environment file, found by the lookup order, checked for trust and read whole.
class QorEnvironmentFile
{
public:
    // The first file named fileName in the current folder or a folder above it, else in the
    // user's configuration folder, else in the system's; nullopt when there is none. Throws
    // std::runtime_error naming the file (never its contents) when it is not trusted, cannot be
    // read or its JSON does not parse. Trusted: owned by the user or root, and writable by
    // neither group nor others (a link too must be owned so).
    static std::optional<QorEnvironmentFile> find(const QString& fileName);

    // The folder that stands for /etc; tests point it at a folder of their own.
    static void setSystemRoot(const QString& root);

    const QString& path() const { return _path; }
    // The value the file itself gives name: its JSON member, else its name=value line (which
    // may be empty); nullopt when the file does not name it.
    std::optional<QString> value(const QString& name) const;
    // Every name the file gives a value, JSON members and lines alike.
    QStringList names() const;

private:
    explicit QorEnvironmentFile(const QString& path);

    QString _path;
    std::optional<nlohmann::json> _object;
    std::map<QString, QString> _lines;
};

} // namespace qor

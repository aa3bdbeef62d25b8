#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace qor {

// Headers in the order they were set; names compare without regard to case, as HTTP does.
// A name may carry several values (a reply can repeat a header).
class QorHttpHeaders
{
public:
    using Entry = std::pair<QString, QStringList>;

    // Replaces every value of name, keeping its place when it was set before.
    void set(const QString& name, const QString& value);
    void add(const QString& name, const QString& value);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    // The first value of name.
    std::optional<QString> value(const QString& name) const;

    const std::vector<Entry>& entries() const { return _entries; }
    bool isEmpty() const { return _entries.empty(); }

    bool operator==(const QorHttpHeaders&) const = default;

private:
    std::vector<Entry>::iterator find(const QString& name);
    std::vector<Entry>::const_iterator find(const QString& name) const;

    std::vector<Entry> _entries;
};

} // namespace qor

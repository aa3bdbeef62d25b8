/*
 * Keeps HTTP headers as a list of names, each with its values, in the order the names came in. The
 * other methods look names up through find(), which ignores letter case, so "Accept" and "accept"
 * share one entry.
 */
#include "qor/core/QorHttpHeaders.h"

#include <algorithm>

namespace qor {

std::vector<QorHttpHeaders::Entry>::iterator QorHttpHeaders::find(const QString& name)
{
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

std::vector<QorHttpHeaders::Entry>::const_iterator QorHttpHeaders::find(const QString& name) const
{
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void QorHttpHeaders::set(const QString& name, const QString& value)
{
    // A known header keeps its place and its first spelling; only its values are replaced.
    const auto found = find(name);
    if (found == _entries.end())
        _entries.emplace_back(name, QStringList{value});
    else
        found->second = QStringList{value};
}

void QorHttpHeaders::add(const QString& name, const QString& value)
{
    // A repeated name gathers its values in one entry, which the client joins with ", " when
    // sending.
    const auto found = find(name);
    if (found == _entries.end())
        _entries.emplace_back(name, QStringList{value});
    else
        found->second.append(value);
}

void QorHttpHeaders::remove(const QString& name)
{
    const auto found = find(name);
    if (found != _entries.end())
        _entries.erase(found);
}

bool QorHttpHeaders::contains(const QString& name) const
{
    return find(name) != _entries.end();
}

std::optional<QString> QorHttpHeaders::value(const QString& name) const
{
    const auto found = find(name);
    // An entry with an empty list counts for contains() but has no value here.
    if (found == _entries.end() || found->second.isEmpty())
        return std::nullopt;
    return found->second.first();
}

} // namespace qor

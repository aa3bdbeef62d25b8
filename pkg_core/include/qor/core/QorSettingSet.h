#pragma once

#include <QString>
#include <map>
#include <optional>

namespace qor {

// Settings read together from one place, so that, say, a host and the token sent to it never
// come from different sources.
struct QorSettingSet
{
    // The environment file they come from; empty when they come from the process environment.
    QString file;
    // Only settings with a non-empty value.
    std::map<QString, QString> values;

    std::optional<QString> value(const QString& name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<QString>(found->second);
    }
};

} // namespace qor

/*
 * Writes a one-entry map with the folder under "path", or null there when no address is set.
 */
#include "qor/pubspec/PathDependency.h"

namespace qor {

void PathDependency::toJson(nlohmann::ordered_json& map) const
{
    auto entry = nlohmann::ordered_json::object();
    entry["path"] = value ? nlohmann::ordered_json(textOf(*value).toStdString()) : nlohmann::ordered_json();
    map[key().toStdString()] = entry;
}

} // namespace qor

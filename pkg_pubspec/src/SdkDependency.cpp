/*
 * Writes a dependency as a nested map with a single sdk entry.
 */
#include "qor/pubspec/SdkDependency.h"

namespace qor {

void SdkDependency::toJson(nlohmann::ordered_json& map) const
{
    auto entry = nlohmann::ordered_json::object();
    // An unset value is written as null, keeping the key.
    entry["sdk"] = value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json();
    map[key().toStdString()] = entry;
}

} // namespace qor

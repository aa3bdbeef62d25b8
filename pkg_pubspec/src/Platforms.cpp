/*
 * Writes the platform names as keys with empty values; sorting comes first because ordered_json
 * keeps insertion order, and repeated names collapse into one key.
 */
#include "qor/pubspec/Platforms.h"

namespace qor {

void Platforms::toJson(nlohmann::ordered_json& map) const
{
    if (!isPresent())
        return;
    std::vector<QString> names;
    for (const TargetPlatform& platform : *value)
        names.push_back(platform.key());
    std::sort(names.begin(), names.end());
    auto section = nlohmann::ordered_json::object();
    for (const QString& name : names)
        section[name.toStdString()] = "";
    map[key().toStdString()] = section;
}

} // namespace qor

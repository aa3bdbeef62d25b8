/*
 * Writes the bare constraint, or a map with server address and version when a server is set;
 * without a constraint the dependency is left out.
 */
#include "qor/pubspec/HostedDependency.h"

namespace qor {

void HostedDependency::toJson(nlohmann::ordered_json& map) const
{
    if (!value)
        return;
    const std::string constraint = value->toString().toStdString();
    if (!hosted.isPresent()) {
        map[key().toStdString()] = constraint;
        return;
    }
    auto entry = nlohmann::ordered_json::object();
    hosted.toJson(entry);
    entry["version"] = constraint;
    map[key().toStdString()] = entry;
}

} // namespace qor

/*
 * Writes the short form, with the address directly under "git", unless a ref or path calls for a
 * nested map.
 */
#include "qor/pubspec/GitDependency.h"

namespace qor {

void GitDependency::toJson(nlohmann::ordered_json& map) const
{
    // A missing address becomes null, so the dependency keeps its entry.
    const auto url = value ? nlohmann::ordered_json(textOf(*value).toStdString()) : nlohmann::ordered_json();
    auto entry = nlohmann::ordered_json::object();
    if (!ref.isPresent() && !path.isPresent()) {
        entry["git"] = url;
    } else {
        auto git = nlohmann::ordered_json::object();
        git["url"] = url;
        ref.toJson(git);
        path.toJson(git);
        entry["git"] = git;
    }
    map[key().toStdString()] = entry;
}

} // namespace qor

/*
 * Collects both constraints in a separate map first, so that an empty result leaves no section
 * behind.
 */
#include "qor/pubspec/Environment.h"

namespace qor {

void Environment::toJson(nlohmann::ordered_json& map) const
{
    auto section = nlohmann::ordered_json::object();
    sdk.toJson(section);
    toolkit.toJson(section);
    if (!section.empty())
        map[kKey.toStdString()] = section;
}

} // namespace qor

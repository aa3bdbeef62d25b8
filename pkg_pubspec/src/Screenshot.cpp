/*
 * Writes a screenshot's description and then its path into the caller's map.
 */
#include "qor/pubspec/Screenshot.h"

namespace qor {

void Screenshot::toJson(nlohmann::ordered_json& map) const
{
    description.toJson(map);
    path.toJson(map);
}

} // namespace qor

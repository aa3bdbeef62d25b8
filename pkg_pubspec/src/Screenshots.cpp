/*
 * Writes the screenshots under the field's key as a list of maps, in their given order.
 */
#include "qor/pubspec/Screenshots.h"

namespace qor {

void Screenshots::toJson(nlohmann::ordered_json& map) const
{
    // Must precede the loop, which dereferences value.
    if (!isPresent())
        return;
    auto list = nlohmann::ordered_json::array();
    for (const Screenshot& screenshot : *value) {
        auto entry = nlohmann::ordered_json::object();
        screenshot.toJson(entry);
        list.push_back(entry);
    }
    map[key().toStdString()] = list;
}

} // namespace qor

/*
 * Writes the toolkit settings as one nested map, adding only the parts that are set and gathering
 * them before the section enters the caller's map.
 */
#include "qor/pubspec/ToolkitSection.h"

namespace qor {

void ToolkitSection::toJson(nlohmann::ordered_json& map) const
{
    // With nothing set, no empty section is written.
    if (!usesMaterialDesign.value && !generate.value && !assets.value && !fonts.value)
        return;
    auto section = nlohmann::ordered_json::object();
    usesMaterialDesign.toJson(section);
    generate.toJson(section);
    // Tests whether the list is set, not whether it has items, so an empty list is still written.
    if (assets.value) {
        // Asset folders are looked up in the order given.
        auto list = nlohmann::ordered_json::array();
        for (const QUrl& asset : *assets.value)
            list.push_back(textOf(asset).toStdString());
        section["assets"] = list;
    }
    if (fonts.value) {
        auto list = nlohmann::ordered_json::array();
        for (const FontFamily& family : *fonts.value) {
            auto entry = nlohmann::ordered_json::object();
            family.toJson(entry);
            list.push_back(entry);
        }
        section["fonts"] = list;
    }
    map[kKey.toStdString()] = section;
}

} // namespace qor

/*
 * Writes a family as its name and an array of font files in list order.
 */
#include "qor/pubspec/FontFamily.h"

namespace qor {

void FontFamily::toJson(nlohmann::ordered_json& map) const
{
    if (!family.value || !fonts.value)
        return;
    map["family"] = family.value->toStdString();
    auto assets = nlohmann::ordered_json::array();
    for (const FontAsset& asset : *fonts.value) {
        auto entry = nlohmann::ordered_json::object();
        // An asset without a value leaves its entry an empty map, so the array still has one entry
        // per font file.
        asset.toJson(entry);
        assets.push_back(entry);
    }
    map["fonts"] = assets;
}

QString FontFamily::toString() const
{
    QStringList assets;
    for (const FontAsset& asset : fonts.value.value_or(std::vector<FontAsset>{}))
        assets << asset.toString();
    return family.toString() + QStringLiteral(", ") + assets.join(QStringLiteral(", "));
}

} // namespace qor

/*
 * Writes and describes one font file.
 */
#include "qor/pubspec/FontAsset.h"

namespace qor {

void FontAsset::toJson(nlohmann::ordered_json& map) const
{
    if (!asset.value)
        return;
    asset.toJson(map);
    style.toJson(map);
    weight.toJson(map);
}

QString FontAsset::toString() const
{
    // Unset parts show as null, as in "asset: a.ttf, style: null, weight: null".
    return QStringList{asset.toString(), style.toString(), weight.toString()}.join(QStringLiteral(", "));
}

} // namespace qor

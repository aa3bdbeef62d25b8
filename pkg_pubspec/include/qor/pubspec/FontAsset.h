#pragma once

#include "qor/pubspec/KeyValue.h"

#include <QUrl>

namespace qor {

// One font file of a font family in the toolkit section.
class FontAsset
{
public:
    KeyValue<QUrl> asset{QStringLiteral("asset"), true};
    KeyValue<QString> style{QStringLiteral("style"), true};
    KeyValue<QString> weight{QStringLiteral("weight"), true};

    // Writes nothing without an asset.
    void toJson(nlohmann::ordered_json& map) const;
    QString toString() const;
};

} // namespace qor

#pragma once

#include "qor/pubspec/FontAsset.h"
#include "qor/pubspec/KeyList.h"
#include "qor/pubspec/KeyValue.h"

namespace qor {

// A font family of the toolkit section with its font files.
class FontFamily
{
public:
    KeyValue<QString> family{QStringLiteral("family"), true};
    KeyList<FontAsset> fonts{QStringLiteral("fonts")};

    // Writes nothing unless both the family and its font list exist.
    void toJson(nlohmann::ordered_json& map) const;
    QString toString() const;
};

} // namespace qor

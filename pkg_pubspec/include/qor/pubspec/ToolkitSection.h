/*
 * Groups the toolkit settings as keyed entries that stay absent until they are set.
 */
#pragma once

#include "qor/pubspec/FontFamily.h"
#include "qor/pubspec/KeyList.h"
#include "qor/pubspec/KeyValue.h"

#include <QUrl>

namespace qor {

// The UI toolkit's own manifest section ("flutter").
class ToolkitSection
{
public:
    static inline const QString kKey = QStringLiteral("flutter");

    // A flag set to false still counts as present, since its text is "false" and not empty.
    KeyValue<bool> usesMaterialDesign{QStringLiteral("uses-material-design"), true};
    KeyValue<bool> generate{QStringLiteral("generate"), true};
    KeyList<QUrl> assets{QStringLiteral("assets")};
    KeyList<FontFamily> fonts{QStringLiteral("fonts")};

    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

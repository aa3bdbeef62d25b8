#pragma once

#include "qor/pubspec/KeyValue.h"
#include "qor/pubspec/VersionConstraint.h"

namespace qor {

// The language and toolkit versions the package needs.
class Environment
{
public:
    static inline const QString kKey = QStringLiteral("environment");

    KeyValue<VersionConstraint> sdk{QStringLiteral("sdk"), true};
    KeyValue<VersionConstraint> toolkit{QStringLiteral("flutter"), true};

    // Leaves out the section when neither constraint is set.
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

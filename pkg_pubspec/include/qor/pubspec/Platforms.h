#pragma once

#include "qor/pubspec/KeyList.h"
#include "qor/pubspec/TargetPlatform.h"

namespace qor {

class Platforms : public KeyList<TargetPlatform>
{
public:
    Platforms() : KeyList(QStringLiteral("platforms")) {}

    // Platform name to "" in ascending name order.
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

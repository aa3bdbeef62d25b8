#pragma once

#include "qor/pubspec/KeyList.h"
#include "qor/pubspec/Screenshot.h"

namespace qor {

class Screenshots : public KeyList<Screenshot>
{
public:
    Screenshots() : KeyList(QStringLiteral("screenshots")) {}

    // One map per screenshot, in list order.
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

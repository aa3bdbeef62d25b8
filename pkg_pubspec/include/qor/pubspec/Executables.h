#pragma once

#include "qor/pubspec/Executable.h"
#include "qor/pubspec/KeyList.h"

namespace qor {

class Executables : public KeyList<Executable>
{
public:
    Executables() : KeyList(QStringLiteral("executables")) {}

    // Name to script in list order; a missing script is written as "".
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

/*
 * Writes a map from executable name to script; a repeated name keeps its first position and takes
 * the last script.
 */
#include "qor/pubspec/Executables.h"

namespace qor {

void Executables::toJson(nlohmann::ordered_json& map) const
{
    if (!isPresent())
        return;
    auto section = nlohmann::ordered_json::object();
    for (const Executable& executable : *value)
        section[executable.key().toStdString()] = executable.value.value_or(QString()).toStdString();
    map[key().toStdString()] = section;
}

} // namespace qor

/*
 * Writes the section as a map ordered by sort key, kind prefix first and then name; ordered_json
 * keeps that insertion order.
 */
#include "qor/pubspec/DependencyList.h"

namespace qor {

void DependencyList::toJson(nlohmann::ordered_json& map) const
{
    if (!isPresent())
        return;
    auto sorted = *value;
    std::ranges::stable_sort(sorted, {}, [](const auto& dependency) { return dependency->sortKey(); });
    auto section = nlohmann::ordered_json::object();
    for (const auto& dependency : sorted)
        dependency->toJson(section);
    map[key().toStdString()] = section;
}

} // namespace qor

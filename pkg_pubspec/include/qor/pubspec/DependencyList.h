#pragma once

#include "qor/pubspec/Dependency.h"
#include "qor/pubspec/KeyList.h"

#include <memory>

namespace qor {

// One dependency section of the manifest ("dependencies", "dev_dependencies", ...).
class DependencyList : public KeyList<std::shared_ptr<const Dependency>>
{
public:
    explicit DependencyList(const QString& key) : KeyList(key) {}

    // A map of the dependencies grouped by kind and sorted by name.
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

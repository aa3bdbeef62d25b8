#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace qor {

// One entry of a dependency section; the kinds differ in how they are written and sorted.
class Dependency
{
public:
    virtual ~Dependency() = default;

    // Orders a section: hosted, development kit, path, then repository dependencies, each by name.
    virtual QString sortKey() const = 0;
    virtual void toJson(nlohmann::ordered_json& map) const = 0;
};

} // namespace qor

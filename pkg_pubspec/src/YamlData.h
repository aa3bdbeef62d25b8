#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

// Plain scalars are typed as the YAML core schema types them, so "1.0" is a number and "~" is
// nothing, while quoted scalars are always texts.
namespace qor {

enum class YamlKind
{
    empty,
    boolean,
    integer,
    floating,
    text,
    map,
    list
};

YamlKind yamlKind(const YAML::Node& node);
const char* yamlKindName(YamlKind kind);

// The text form of a value: texts as they are, other scalars as their value reads.
QString yamlText(const YAML::Node& node);

nlohmann::ordered_json yamlToJson(const YAML::Node& node);

// Block style, 2 spaces per level, texts that would read back as something else in double quotes.
std::string writeYaml(const nlohmann::ordered_json& value);

} // namespace qor

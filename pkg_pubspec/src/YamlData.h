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

// The reader's nodes for a text. An alias repeats the node it names wherever it stands, even
// inside that node, and a tree made from the nodes holds every repetition: a few lines of nested
// aliases make billions of nodes. Refused like unreadable text (YAML::Exception) are texts whose
// tree would hold itself, or weigh (nodes and text bytes) more than four times the text's length
// plus 100 000, which a text without aliases stays well below.
YAML::Node loadYaml(const std::string& text);

YamlKind yamlKind(const YAML::Node& node);
const char* yamlKindName(YamlKind kind);

// The text form of a value: texts as they are, other scalars as their value reads, maps and lists
// in flow style with their texts unquoted.
QString yamlText(const YAML::Node& node);

nlohmann::ordered_json yamlToJson(const YAML::Node& node);

// Block style, 2 spaces per level, texts that would read back as something else in double quotes.
std::string writeYaml(const nlohmann::ordered_json& value);

} // namespace qor

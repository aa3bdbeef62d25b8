#include "YamlData.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {
namespace {

YamlKind plainScalarKind(const QString& text)
{
    static const QRegularExpression boolean(QStringLiteral("^(true|True|TRUE|false|False|FALSE)$"));
    static const QRegularExpression integer(QStringLiteral("^([-+]?[0-9]+|0o[0-7]+|0x[0-9a-fA-F]+)$"));
    static const QRegularExpression floating(QStringLiteral(
        R"(^([-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?|[-+]?\.(inf|Inf|INF)|\.(nan|NaN|NAN))$)"));
    static const QRegularExpression empty(QStringLiteral("^(~|null|Null|NULL)?$"));
    if (empty.match(text).hasMatch())
        return YamlKind::empty;
    if (boolean.match(text).hasMatch())
        return YamlKind::boolean;
    if (integer.match(text).hasMatch())
        return YamlKind::integer;
    if (floating.match(text).hasMatch())
        return YamlKind::floating;
    return YamlKind::text;
}

QString scalarText(const YAML::Node& node)
{
    return QString::fromStdString(node.Scalar());
}

std::optional<qint64> integerOf(const QString& text)
{
    bool ok = false;
    qint64 number = 0;
    if (text.startsWith(QLatin1String("0o")))
        number = text.mid(2).toLongLong(&ok, 8);
    else if (text.startsWith(QLatin1String("0x")))
        number = text.mid(2).toLongLong(&ok, 16);
    else
        number = text.toLongLong(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

double floatingOf(const QString& text)
{
    const QString lower = text.toLower();
    if (lower.endsWith(QLatin1String(".nan")))
        return std::numeric_limits<double>::quiet_NaN();
    if (lower.endsWith(QLatin1String(".inf")))
        return lower.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    return text.toDouble();
}

void writeNode(YAML::Emitter& out, const nlohmann::ordered_json& value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
        if (value.empty()) {
            out << YAML::Flow << YAML::BeginMap << YAML::EndMap;
            return;
        }
        out << YAML::BeginMap;
        for (const auto& [key, item] : value.items()) {
            out << YAML::Key;
            writeNode(out, key);
            out << YAML::Value;
            writeNode(out, item);
        }
        out << YAML::EndMap;
        return;
    case nlohmann::ordered_json::value_t::array:
        if (value.empty()) {
            out << YAML::Flow << YAML::BeginSeq << YAML::EndSeq;
            return;
        }
        out << YAML::BeginSeq;
        for (const auto& item : value)
            writeNode(out, item);
        out << YAML::EndSeq;
        return;
    case nlohmann::ordered_json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        // The writer leaves control characters such as a final carriage return plain, and the
        // reader drops them; in double quotes they are escaped.
        const bool control = std::any_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 && c != '\n';
        });
        if (control || plainScalarKind(QString::fromStdString(text)) != YamlKind::text)
            out << YAML::DoubleQuoted;
        out << text;
        return;
    }
    case nlohmann::ordered_json::value_t::boolean:
        out << value.get<bool>();
        return;
    case nlohmann::ordered_json::value_t::number_integer:
        out << value.get<std::int64_t>();
        return;
    case nlohmann::ordered_json::value_t::number_unsigned:
        out << value.get<std::uint64_t>();
        return;
    case nlohmann::ordered_json::value_t::number_float: {
        const double number = value.get<double>();
        // The writer gives a whole number without a fraction, which reads back as an integer.
        if (std::isfinite(number) && number == std::trunc(number))
            out << QString::number(number, 'f', 1).toStdString();
        else
            out << number;
        return;
    }
    default:
        out << YAML::Null;
        return;
    }
}

} // namespace

YamlKind yamlKind(const YAML::Node& node)
{
    if (!node.IsDefined() || node.IsNull())
        return YamlKind::empty;
    if (node.IsMap())
        return YamlKind::map;
    if (node.IsSequence())
        return YamlKind::list;
    // Quoted, block and explicitly tagged scalars are texts; only plain ones are typed.
    if (node.Tag() != "?")
        return YamlKind::text;
    return plainScalarKind(scalarText(node));
}

const char* yamlKindName(YamlKind kind)
{
    switch (kind) {
    case YamlKind::empty:
        return "null";
    case YamlKind::boolean:
        return "bool";
    case YamlKind::integer:
        return "int";
    case YamlKind::floating:
        return "double";
    case YamlKind::text:
        return "String";
    case YamlKind::map:
        return "Map";
    case YamlKind::list:
        return "List";
    }
    return "unknown";
}

QString yamlText(const YAML::Node& node)
{
    switch (yamlKind(node)) {
    case YamlKind::empty:
        return QStringLiteral("null");
    case YamlKind::boolean:
        return scalarText(node).toLower();
    case YamlKind::integer:
        if (const auto number = integerOf(scalarText(node)))
            return QString::number(*number);
        return scalarText(node);
    case YamlKind::floating:
    case YamlKind::text:
        return scalarText(node);
    case YamlKind::map:
    case YamlKind::list:
        return QString::fromStdString(yamlToJson(node).dump());
    }
    return {};
}

nlohmann::ordered_json yamlToJson(const YAML::Node& node)
{
    switch (yamlKind(node)) {
    case YamlKind::empty:
        return nullptr;
    case YamlKind::boolean:
        return scalarText(node).toLower() == QLatin1String("true");
    case YamlKind::integer:
        // Beyond 64 bits the number is kept as written.
        if (const auto number = integerOf(scalarText(node)))
            return *number;
        return node.Scalar();
    case YamlKind::floating:
        return floatingOf(scalarText(node));
    case YamlKind::text:
        // Through QString: the reader passes bytes that are no UTF-8 (and escaped lone surrogates)
        // on as they are, and a JSON text holding them cannot be written out again.
        return scalarText(node).toStdString();
    case YamlKind::map: {
        auto map = nlohmann::ordered_json::object();
        for (const auto& entry : node)
            map[yamlText(entry.first).toStdString()] = yamlToJson(entry.second);
        return map;
    }
    case YamlKind::list: {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : node)
            list.push_back(yamlToJson(item));
        return list;
    }
    }
    return nullptr;
}

std::string writeYaml(const nlohmann::ordered_json& value)
{
    YAML::Emitter out;
    out.SetIndent(2);
    writeNode(out, value);
    return std::string(out.c_str()) + "\n";
}

} // namespace qor

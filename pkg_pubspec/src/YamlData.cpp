#include "YamlData.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

bool isNoncharacter(char32_t c)
{
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Double quoted with everything but printable ASCII escaped.
std::string escapedText(const std::string& text)
{
    std::string quoted = "\"";
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            quoted += static_cast<char>(c);
        } else {
            const auto [prefix, digits] = c < 0x100     ? std::pair("\\x", 2)
                                          : c < 0x10000 ? std::pair("\\u", 4)
                                                        : std::pair("\\U", 8);
            quoted += prefix + QString::number(c, 16).rightJustified(digits, QLatin1Char('0')).toStdString();
        }
    }
    return quoted + "\"";
}

// Block style through the library's emitter, which puts the replacement character in place of
// noncharacters in double quotes (and only there). Texts holding them are written as a plain
// stand-in of the same length, so the emitter lays out everything around them as for the real
// text, and the escaped text takes the stand-in's place afterwards.
class YamlWriter
{
public:
    YamlWriter() { out.SetIndent(2); }

    void write(const nlohmann::ordered_json& value);

    std::size_t size() const { return out.size(); }

    std::string text() const
    {
        std::string written = out.c_str();
        for (const auto& [end, text] : laterTexts)
            written.replace(end - text.size(), text.size(), text);
        return written;
    }

private:
    void writeText(const std::string& text);

    // The reader takes a key without "? " only up to 1024 characters as written, and the emitter
    // switches to "? " by the length of the text alone; escapes can lengthen a key past the limit.
    static bool needsLongKey(const std::string& key)
    {
        constexpr std::size_t simpleKeyLimit = 1024;
        // An escape is at most four characters for a byte.
        if (key.size() * 4 + 2 <= simpleKeyLimit)
            return false;
        YamlWriter alone;
        alone.writeText(key);
        return alone.size() > simpleKeyLimit;
    }

    YAML::Emitter out;
    // Each stand-in's end in the output and its text.
    std::vector<std::pair<std::size_t, std::string>> laterTexts;
};

void YamlWriter::writeText(const std::string& text)
{
    const QList<uint> codes = QString::fromStdString(text).toUcs4();
    if (std::any_of(codes.begin(), codes.end(), isNoncharacter)) {
        std::string escaped = escapedText(text);
        out << std::string(escaped.size(), 'x');
        laterTexts.emplace_back(out.size(), std::move(escaped));
        return;
    }
    // The emitter leaves control characters such as a final carriage return plain, and the
    // reader drops them; in double quotes they are escaped.
    const bool control = std::any_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
    if (control || plainScalarKind(QString::fromStdString(text)) != YamlKind::text)
        out << YAML::DoubleQuoted;
    out << text;
}

void YamlWriter::write(const nlohmann::ordered_json& value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
        if (value.empty()) {
            out << YAML::Flow << YAML::BeginMap << YAML::EndMap;
            return;
        }
        out << YAML::BeginMap;
        for (const auto& [key, item] : value.items()) {
            if (needsLongKey(key))
                out << YAML::LongKey;
            out << YAML::Key;
            writeText(key);
            out << YAML::Value;
            write(item);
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
            write(item);
        out << YAML::EndSeq;
        return;
    case nlohmann::ordered_json::value_t::string:
        writeText(value.get_ref<const std::string&>());
        return;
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
        // The emitter gives a whole number without a fraction, which reads back as an integer.
        // Written here with one, and with the sign of a negative zero, which Qt's form drops.
        if (std::isfinite(number) && number == std::trunc(number)) {
            std::array<char, std::numeric_limits<double>::max_exponent10 + 4> digits;
            const auto end =
                std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 1).ptr;
            out << std::string(digits.begin(), end);
        } else
            out << number;
        return;
    }
    default:
        out << YAML::Null;
        return;
    }
}

// Spends the weight of the node's tree from the budget; false when it does not suffice.
bool spendWeight(const YAML::Node& node, std::size_t& budget, int depth)
{
    // The reader nests less than 500 levels deep: a deeper tree holds itself.
    constexpr int maximumDepth = 1000;
    const std::size_t weight = 1 + (node.IsScalar() ? node.Scalar().size() : 0);
    if (weight > budget || depth > maximumDepth)
        return false;
    budget -= weight;
    for (const auto& entry : node) {
        const bool spent = node.IsMap() ? spendWeight(entry.first, budget, depth + 1) &&
                                              spendWeight(entry.second, budget, depth + 1)
                                        : spendWeight(entry, budget, depth + 1);
        if (!spent)
            return false;
    }
    return true;
}

} // namespace

YAML::Node loadYaml(const std::string& text)
{
    YAML::Node node = YAML::Load(text);
    std::size_t budget = 4 * text.size() + 100000;
    if (!spendWeight(node, budget, 0))
        throw YAML::ParserException(YAML::Mark::null_mark(), "aliases repeat too much");
    return node;
}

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
    case YamlKind::list: {
        // As a flow collection with its texts unquoted. Quoting would escape a nested key's text
        // once more for each level it is nested in, doubling the text each time.
        QStringList items;
        for (const auto& entry : node)
            items << (node.IsMap() ? yamlText(entry.first) + QStringLiteral(": ") + yamlText(entry.second)
                                   : yamlText(entry));
        return node.IsMap() ? QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}')
                            : QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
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
    YamlWriter writer;
    writer.write(value);
    return writer.text() + "\n";
}

} // namespace qor

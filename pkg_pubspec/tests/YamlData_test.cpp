#include "YamlData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using Json = nlohmann::ordered_json;

std::string repeated(const std::string& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

// U+FDD0 and U+10FFFF.
const std::string kNoncharacter = "\xEF\xB7\x90";
const std::string kLastNoncharacter = "\xF4\x8F\xBF\xBF";

struct RoundTrip
{
    const char* name;
    Json tree;
};

TEST(YamlDataTest, WrittenYamlReadsBackAsTheSameTree)
{
    const std::vector<RoundTrip> cases = {
        {"texts that look like other values", {{"a", "1.0"}, {"b", "true"}, {"c", "~"}, {"d", ""}}},
        {"whole and extreme numbers",
         {{"zero", -0.0}, {"big", -1.7976931348623157e308}, {"tiny", 5e-324}, {"two", 2.0}}},
        {"control characters", {{"cr", "line\r"}, {"tab\t", "\x01"}}},
        // Keys of 1024 characters and more as written need "? "; the emitter counted the text
        // without its escapes (found by fuzzing).
        {"key whose escapes reach the limit", {{repeated("\"", 511), "v"}}},
        {"key whose escapes pass the limit", {{repeated("\"", 512), "v"}, {"next", 1}}},
        {"nested key whose escapes pass the limit", {{"outer", {{repeated("\x01", 256), {1, 2}}}}}},
        {"long plain key", {{repeated("k", 1025), "v"}}},
        // The emitter replaced noncharacters in double quotes (found by fuzzing).
        {"noncharacter in a quoted text", {{"a", "\x1F" + kLastNoncharacter}, {"b", "x: " + kNoncharacter}}},
        {"noncharacter in a plain text", {{"a", "x" + kNoncharacter}}},
        {"noncharacters in a quoted key", {{"\"" + kNoncharacter, {kNoncharacter}}}},
        {"noncharacters in a long quoted key", {{"\"" + repeated(kNoncharacter, 171), "v"}, {"next", 1}}},
    };
    for (const RoundTrip& roundTrip : cases) {
        SCOPED_TRACE(roundTrip.name);
        const std::string written = writeYaml(roundTrip.tree);
        try {
            EXPECT_EQ(yamlToJson(YAML::Load(written)).dump(), roundTrip.tree.dump()) << written;
        } catch (const YAML::Exception& error) {
            ADD_FAILURE() << error.what() << "\n" << written;
        }
    }
}

TEST(YamlDataTest, KeysThatAreMapsOrListsReadAsFlowText)
{
    EXPECT_EQ(yamlToJson(YAML::Load("? [a, \"b c\", {x: ~}]\n: v\n")).dump(),
              R"({"[a, b c, {x: null}]":"v"})");
    // Each "? " nests the map around it in a key: the text grows with the input, where quoting
    // the texts had doubled it for each level (found by fuzzing).
    const std::string nested = yamlToJson(YAML::Load(repeated("? ", 40) + "[a]\n")).begin().key();
    EXPECT_EQ(nested, repeated("{", 39) + "[a]" + repeated(": null}", 39));
}

TEST(YamlDataTest, EscapesNoncharactersOnly)
{
    EXPECT_EQ(writeYaml({{"key", "a: \"é\"" + kNoncharacter}}), "key: \"a: \\\"\\xe9\\\"\\ufdd0\"\n");
    EXPECT_EQ(writeYaml({{"key", "a: \"é\""}}), "key: \"a: \\\"é\\\"\"\n");
}

} // namespace
} // namespace qor

/*
 * Feeds YAML texts to QorPubspec::fromString and checks both the model, mostly as toJson writes it
 * back, and what was printed to stderr. Tables of ParseCase rows go through expectParse, which
 * calls parse to run the reader under a stderr capture; the remaining tests look into the parsed
 * model directly. The reader reports these bad inputs by printing, not by throwing: the first
 * error line is the directory, the second the reason, and the model keeps what was filled before
 * the failure.
 */
#include "qor/pubspec/HostedDependency.h"
#include "qor/pubspec/QorPubspec.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The reason expected when a section or value has a shape the reader does not handle, such as a
// list where a map is needed. Values of a wrong type in a known place mostly give a "type ... is
// not a subtype" line instead.
constexpr const char* kNotImplemented = "NotImplementedException: message=null";

// One table row. Leaving out the fourth initializer keeps error empty, which demands that stderr
// stays silent.
struct ParseCase
{
    // Shown with a failure, because the rows of a table share the same assertion lines.
    const char* name;
    const char* yaml;
    // The model as written back by toJson.
    const char* json;
    // The second error line; empty when the parse succeeds.
    const char* error = "";
};

// The two results of one read, kept together because a failed read still yields a model.
struct Parsed
{
    QorPubspec pubspec;
    std::string errorOutput;
};

// The capture has to surround fromString, and GoogleTest allows one stderr capture at a time, so a
// caller must not have its own open. Braces evaluate left to right: the model is moved out first,
// then the capture ends.
Parsed parse(const std::string& yaml)
{
    testing::internal::CaptureStderr();
    QorPubspec pubspec = QorPubspec::fromString(QString::fromStdString(yaml));
    return {std::move(pubspec), testing::internal::GetCapturedStderr()};
}

void expectParse(const ParseCase& parseCase)
{
    SCOPED_TRACE(parseCase.name);
    const Parsed parsed = parse(parseCase.yaml);
    // A text comes from no folder, so the directory is "."; the same "." is the first line of the
    // error output.
    EXPECT_EQ(parsed.pubspec.directory, QStringLiteral("."));
    // Comparing the dumped text rather than the JSON value checks the order of the keys too.
    EXPECT_EQ(parsed.pubspec.toJson().dump(), parseCase.json);
    const std::string error = parseCase.error;
    // Only the beginning is compared: 2 characters for the directory line plus the length of the
    // reason. Whatever follows is ignored, which lets a row give just the start of a yaml-cpp
    // message. If the output is shorter, substr returns what there is and the comparison fails
    // normally.
    if (error.empty())
        EXPECT_EQ(parsed.errorOutput, "");
    else
        EXPECT_EQ(parsed.errorOutput.substr(0, 2 + error.size()), ".\n" + error);
}

TEST(PubspecParseTest, SingleValuesAndTextLists)
{
    // Plain scalars are typed before they are used. So "yes" is a text and install_certificate
    // becomes false, while "True" is a boolean; 0x10 is the integer 16. The unknown keys 1 and
    // true are no texts and vanish, while the quoted '2' is kept. In a list of executables each
    // map gives its first pair only, so "ignored: x" is lost, and an item without a map is
    // skipped.
    const ParseCase cases[] = {
        {"three lines", "name: qor\nversion: 1.2.3\ndescription: A tracker\n",
         R"({"name":"qor","version":"1.2.3","description":"A tracker"})"},
        {"no version", "name: qor\n", R"({"name":"qor","version":"0.0.0"})"},
        {"empty version", "version:\n", R"({"version":"0.0.0"})"},
        {"empty name and quoted number", "name:\ndescription: '12'\n",
         R"({"version":"0.0.0","description":"12"})"},
        {"addresses", "homepage: https://qor.example\nrepository: ''\nissue_tracker: 'http://[::1'\n",
         R"({"version":"0.0.0","homepage":"https://qor.example"})"},
        {"address lists drop what is no address",
         "funding:\n  - https://fund.example\n  - 'http://[::1'\n  - 3\nfalse_secrets: [b.txt, a.txt]\n",
         R"({"version":"0.0.0","funding":["https://fund.example"],"false_secrets":["a.txt","b.txt"]})"},
        {"text lists drop other items",
         "topics: [b, 1, a, {x: y}]\nqor_before_make: [b, a]\nqor_package_authors: []\nqor_status: beta\n",
         R"({"version":"0.0.0","topics":["a","b"],"qor_package_authors":[],"qor_status":"beta",)"
         R"("qor_before_make":["b","a"]})"},
        {"environment", "environment:\n  sdk: '>=3.0.0 <4.0.0'\n  flutter:\n",
         R"({"version":"0.0.0","environment":{"sdk":">=3.0.0 <4.0.0"}})"},
        {"platforms as a map", "platforms:\n  macos:\n  linux:\n  7:\n",
         R"({"version":"0.0.0","platforms":{"linux":"","macos":""}})"},
        {"platforms as a list", "platforms: [macos, linux, [x]]\n",
         R"({"version":"0.0.0","platforms":{"linux":"","macos":""}})"},
        {"executables as a map", "executables:\n  qor: main\n  tool:\n",
         R"({"version":"0.0.0","executables":{"qor":"main","tool":""}})"},
        {"executables as a list", "executables:\n  - qor: main\n    ignored: x\n  - plain\n  - tool:\n",
         R"({"version":"0.0.0","executables":{"qor":"main","tool":""}})"},
        {"screenshots", "screenshots:\n  - description: Main\n    path: shots/main.png\n  - skipped\n",
         R"({"version":"0.0.0","screenshots":[{"description":"Main","path":"shots/main.png"}]})"},
        {"msix",
         "msix_config:\n  display_name: Qor\n  capabilities: internetClient\n  install_certificate: yes\n",
         R"({"version":"0.0.0","msix_config":{"display_name":"Qor","capabilities":"internetClient",)"
         R"("install_certificate":false}})"},
        {"msix boolean", "msix_config:\n  display_name: Qor\n  install_certificate: True\n",
         R"({"version":"0.0.0","msix_config":{"display_name":"Qor","install_certificate":true}})"},
        {"unknown keys", "author: Someone\n1: one\ntrue: yes\n'2': two\nflags: {a: 0x10, b: ~}\n",
         R"({"version":"0.0.0","author":"Someone","2":"two","flags":{"a":16,"b":null}})"},
        {"not a map", "- a\n- b\n", "{}"},
        {"empty text", "", "{}"},
    };
    for (const ParseCase& parseCase : cases)
        expectParse(parseCase);
}

// An error anywhere inside this section loses all of it, while the version filled earlier stays.
// An empty section is no error and writes nothing.
TEST(PubspecParseTest, ToolkitSection)
{
    // In the full section the quoted 'no' is a text, so generate is false, and the number 700 is
    // kept as the text "700". The 3 among the assets and the plain text among the fonts are
    // dropped. Three families go in and two entries come out, the second of them {}.
    const ParseCase cases[] = {
        {"empty section", "flutter:\n", R"({"version":"0.0.0"})"},
        {"full section",
         "flutter:\n"
         "  uses-material-design: true\n"
         "  generate: 'no'\n"
         "  assets:\n    - assets/\n    - 3\n"
         "  fonts:\n"
         "    - family: Geist\n"
         "      fonts:\n"
         "        - asset: fonts/Geist.ttf\n          weight: 700\n          style: italic\n"
         "        - just text\n"
         "    - family: Mono\n"
         "    - fonts: []\n",
         R"({"version":"0.0.0","flutter":{"uses-material-design":true,"generate":false,"assets":["assets/"],)"
         R"("fonts":[{"family":"Geist","fonts":[{"asset":"fonts/Geist.ttf","style":"italic","weight":"700"}]},{}]}})"},
        {"font family that is no map", "flutter:\n  fonts:\n    - Geist\n", R"({"version":"0.0.0"})",
         kNotImplemented},
        {"font list that is no list", "flutter:\n  fonts:\n    - family: Geist\n      fonts: x\n",
         R"({"version":"0.0.0"})", kNotImplemented},
        {"assets that are no list", "flutter:\n  assets: assets/\n", R"({"version":"0.0.0"})",
         kNotImplemented},
        {"section that is no map", "flutter: [a]\n", R"({"version":"0.0.0"})", kNotImplemented},
    };
    for (const ParseCase& parseCase : cases)
        expectParse(parseCase);
}

// The rows fix which source wins when a package names several, and which version applies. A
// failing package loses its whole section, whereas a package without a value is skipped, and a
// section left with no packages is not written.
TEST(PubspecParseTest, Dependencies)
{
    // A version inside the hosted map goes before the package's own: ^2.0.0 beats ^1.0.0. Hosted
    // given as a text has to find its version beside it. A path beats git, but next to a url it
    // means the folder inside that repository. A constraint such as ^1.2.0 or 1.0.0 is a text,
    // while 1 is a number and is refused; ^1.0 is refused because a version needs three parts.
    const ParseCase cases[] = {
        {"bare constraint", "dependencies:\n  http: ^1.2.0\n  any_pkg: any\n",
         R"({"version":"0.0.0","dependencies":{"any_pkg":"any","http":"^1.2.0"}})"},
        {"hosted map takes the package's version",
         "dependencies:\n  a:\n    hosted:\n      url: https://pub.example\n    version: '>=1.0.0 <2.0.0'\n",
         R"({"version":"0.0.0","dependencies":{"a":{"hosted":"https://pub.example","version":">=1.0.0 <2.0.0"}}})"},
        {"hosted map's own version wins",
         "dependencies:\n  a:\n    hosted: {url: https://pub.example, version: ^2.0.0}\n    version: "
         "^1.0.0\n",
         R"({"version":"0.0.0","dependencies":{"a":{"hosted":"https://pub.example","version":"^2.0.0"}}})"},
        {"hosted text", "dev_dependencies:\n  a:\n    hosted: https://pub.example\n    version: 1.0.0\n",
         R"({"version":"0.0.0","dev_dependencies":{"a":{"hosted":"https://pub.example","version":"1.0.0"}}})"},
        {"hosted text without version", "dependencies:\n  a:\n    hosted: https://pub.example\n",
         R"({"version":"0.0.0"})", "type 'null' is not a subtype of type 'String'"},
        {"hosted of another kind", "dependencies:\n  a:\n    hosted: [x]\n", R"({"version":"0.0.0"})",
         kNotImplemented},
        {"path wins over git", "dependencies:\n  a:\n    git: https://git.example/a.git\n    path: pkgs/a\n",
         R"({"version":"0.0.0","dependencies":{"a":{"path":"pkgs/a"}}})"},
        {"path with url is a repository sub-folder",
         "dependency_overrides:\n  a:\n    url: https://git.example/a.git\n    path: sub\n    ref: main\n",
         R"({"version":"0.0.0","dependency_overrides":{"a":{"git":{"url":"https://git.example/a.git","ref":"main",)"
         R"("path":"sub"}}}})"},
        {"sdk", "qor_dev_dependencies:\n  flutter_test:\n    sdk: flutter\n",
         R"({"version":"0.0.0","qor_dev_dependencies":{"flutter_test":{"sdk":"flutter"}}})"},
        {"git map",
         "qor_dependencies:\n  a:\n    git:\n      url: https://git.example/a.git\n      ref: v1\n",
         R"({"version":"0.0.0","qor_dependencies":{"a":{"git":{"url":"https://git.example/a.git","ref":"v1"}}}})"},
        {"git text with ref",
         "qor_dependency_overrides:\n  a:\n    git: https://git.example/a.git\n    ref: v2\n",
         R"({"version":"0.0.0","qor_dependency_overrides":{"a":{"git":{"url":"https://git.example/a.git",)"
         R"("ref":"v2"}}}})"},
        {"empty packages are skipped", "dependencies:\n  a:\n  b: ~\ndev_dependencies:\n  c:\n  d: ^1.0.0\n",
         R"({"version":"0.0.0","dev_dependencies":{"d":"^1.0.0"}})"},
        {"empty section", "dependencies:\n", R"({"version":"0.0.0"})"},
        {"section of another kind", "dependencies: [a]\n", R"({"version":"0.0.0"})", kNotImplemented},
        {"package of another kind", "dependencies:\n  a: [1]\n", R"({"version":"0.0.0"})", kNotImplemented},
        {"package number", "dependencies:\n  a: 1\n", R"({"version":"0.0.0"})", kNotImplemented},
        {"package map without a source", "dependencies:\n  a:\n    version: ^1.0.0\n",
         R"({"version":"0.0.0"})", kNotImplemented},
        {"invalid constraint", "dependencies:\n  a: ^1.0\n", R"({"version":"0.0.0"})",
         "FormatException: Could not parse version \"^1.0\"."},
    };
    for (const ParseCase& parseCase : cases)
        expectParse(parseCase);
}

// Shows the order of filling: name, then version, then the other sections, and unknown keys after
// them. A bad name therefore leaves {}, a bad version leaves the name alone, and a later failure
// leaves "version":"0.0.0" even if the text gives no version.
TEST(PubspecParseTest, StopsAtTheFirstBadSectionAndKeepsWhatCameBefore)
{
    const ParseCase cases[] = {
        {"topics without a value", "name: qor\ntopics:\nqor_status: beta\nauthor: x\n",
         R"({"name":"qor","version":"0.0.0"})", kNotImplemented},
        {"malformed yaml", "name: [qor\n", "{}", "yaml-cpp: error at line 2"},
        {"number as name", "name: 12\n", "{}", "type 'int' is not a subtype of type 'String?' (\"name\")"},
        {"number as version", "name: qor\nversion: 1.2\n", R"({"name":"qor"})",
         "type 'double' is not a subtype of type 'String?' (\"version\")"},
        {"invalid version", "name: qor\nversion: '1.2'\n", R"({"name":"qor"})",
         "FormatException: Could not parse \"1.2\"."},
        {"invalid sdk constraint", "environment:\n  sdk: '>=3.0 <4.0.0'\n", R"({"version":"0.0.0"})",
         "FormatException: Could not parse version \">=3.0 <4.0.0\"."},
        {"sdk that is no text", "environment:\n  sdk: 3\n", R"({"version":"0.0.0"})",
         "type 'int' is not a subtype of type 'String'"},
        {"environment that is no map", "environment: any\n", R"({"version":"0.0.0"})", kNotImplemented},
        {"platforms that are empty", "platforms:\n", R"({"version":"0.0.0"})", kNotImplemented},
        {"screenshot without a path", "screenshots:\n  - description: Main\n", R"({"version":"0.0.0"})",
         "type 'null' is not a subtype of type 'String'"},
        {"executable script that is no text", "executables:\n  qor: [main]\n", R"({"version":"0.0.0"})",
         "type 'List' is not a subtype of type 'String?'"},
        {"msix that is no map", "msix_config: Qor\n", R"({"version":"0.0.0"})", kNotImplemented},
    };
    for (const ParseCase& parseCase : cases)
        expectParse(parseCase);
}

TEST(PubspecParseTest, KeepsUnknownValuesAsRead)
{
    const Parsed parsed = parse("name: qor\nauthor:\n  name: Someone\n  mail: [a, b]\n");
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(parsed.pubspec.unparsed.size(), 1u);
    EXPECT_EQ(parsed.pubspec.unparsed[0].first, QStringLiteral("author"));
    EXPECT_EQ(parsed.pubspec.unparsed[0].second["mail"][1].as<std::string>(), "b");

    // The cast to a reference throws when the package was read as another kind, which fails the
    // test.
    const Parsed hosted = parse("dependencies:\n  http: ^1.2.0\n");
    const auto& dependency = dynamic_cast<const HostedDependency&>(*hosted.pubspec.dependencies.value->at(0));
    // A bare constraint names no server, and that is what lets it be written back as a plain text
    // instead of a map.
    EXPECT_FALSE(dependency.hosted.value.has_value());
    // ^1.2.0 reaches up to, but not including, 2.0.0, so 1.9.0 is allowed.
    EXPECT_TRUE(dependency.value->allows(SemanticVersion(1, 9, 0)));
}

TEST(PubspecParseTest, SurvivesHugeAndDeeplyNestedInput)
{
    std::string huge = "name: qor\n";
    for (int i = 0; i < 20000; ++i)
        huge += "key" + std::to_string(i) + ": value " + std::to_string(i) + "\n";
    const Parsed big = parse(huge);
    EXPECT_EQ(big.errorOutput, "");
    // The text has 20001 keys; name goes to its own field and the others stay unparsed.
    EXPECT_EQ(big.pubspec.unparsed.size(), 20000u);

    // Builds depth opening brackets followed by as many closing ones: nested(2) gives "nested:
    // [[]]".
    const auto nested = [](int depth) {
        return "name: qor\nnested: " + std::string(depth, '[') + std::string(depth, ']') + "\n";
    };
    const Parsed deep = parse(nested(300));
    EXPECT_EQ(deep.errorOutput, "");
    // 600 brackets plus 42 characters around them: 14 for the brace and the name, 18 for the
    // version, 9 for the "nested" key with its colon, and 1 for the closing brace.
    EXPECT_EQ(deep.pubspec.toJson().dump().size(), 2 * 300 + 42);

    // The reader refuses nesting it cannot follow, before anything is filled.
    const Parsed tooDeep = parse(nested(100000));
    // The name is the first line of the text, yet it is missing: the whole text is read before the
    // first field is set.
    EXPECT_FALSE(tooDeep.pubspec.name.value.has_value());
    EXPECT_NE(tooDeep.errorOutput.find("yaml-cpp"), std::string::npos);
}

TEST(PubspecParseTest, RefusesAliasesThatRepeatWithoutEnd)
{
    // A moderate use of aliases is accepted, and the alias is written out as a full copy under its
    // own key.
    const Parsed repeated = parse("name: qor\nshared: &a {x: [1, 2]}\nagain: *a\n");
    EXPECT_EQ(repeated.errorOutput, "");
    EXPECT_EQ(repeated.pubspec.toJson().dump(),
              R"({"name":"qor","version":"0.0.0","shared":{"x":[1,2]},"again":{"x":[1,2]}})");

    // Each line repeats the one before ten times: ten million nodes from 350 bytes. And a list
    // that holds itself has no end at all. Writing either made the model hang or crash.
    std::string tenfold = "name: qor\na0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // a0 holds 10 items and each further list ten times as many, so a6 stands for 10^7. For about
    // 350 bytes the limit of loadYaml is roughly 101 400, far below that.
    for (int i = 1; i < 7; ++i) {
        const std::string previous = "*a" + std::to_string(i - 1);
        tenfold += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [" + previous;
        // Starts at 1 because the first alias already stands behind the bracket.
        for (int j = 1; j < 10; ++j)
            tenfold += ", " + previous;
        tenfold += "]\n";
    }
    // The second text is wrapped in std::string because the items of a braced list in a range loop
    // must share one type.
    for (const std::string& yaml : {tenfold, std::string("name: qor\nitself: &a [*a]\n")}) {
        const Parsed refused = parse(yaml);
        // Both texts are refused before filling, so even the harmless name is absent and writing
        // the model has nothing to repeat.
        EXPECT_FALSE(refused.pubspec.name.value.has_value());
        EXPECT_NE(refused.errorOutput.find("aliases repeat too much"), std::string::npos);
        EXPECT_EQ(refused.pubspec.toJson().dump(), "{}");
    }
}

} // namespace
} // namespace qor

/*
 * Builds models field by field, without reading any YAML, and checks what toJson and toString make
 * of them. Each field keeps its content in value, where unset differs from empty or false, and the
 * tests show which of these are written. Most compare dumped text, so the order of keys and list
 * items counts as well. Defaults that reading adds, such as version 0.0.0, do not appear here.
 */
#include "qor/pubspec/GitDependency.h"
#include "qor/pubspec/HostedDependency.h"
#include "qor/pubspec/PathDependency.h"
#include "qor/pubspec/QorPubspec.h"
#include "qor/pubspec/SdkDependency.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using Json = nlohmann::ordered_json;

// Without a server the hosted field stays unset and the package is written as its bare constraint,
// like zeta below; with one it becomes a map of hosted and version, like eta.
std::shared_ptr<HostedDependency> hosted(const char* name, const char* constraint,
                                         const char* server = nullptr)
{
    auto dependency = std::make_shared<HostedDependency>(QString::fromLatin1(name));
    dependency->value = VersionConstraint::parse(QString::fromLatin1(constraint));
    if (server)
        dependency->hosted.value = QUrl(QString::fromLatin1(server));
    return dependency;
}

TEST(QorPubspecTest, AnEmptyModelWritesNothingButItsUnparsedEntries)
{
    QorPubspec pubspec(QStringLiteral("."));
    // Even the version is absent: a model made by hand has none until it is set.
    EXPECT_EQ(pubspec.toJson(), Json::object());
    // name is never omitted, yet without a value there is nothing to write.
    EXPECT_FALSE(pubspec.name.omitWhenEmpty());

    // Unparsed entries are written in the order they were added. Their scalars keep their types: ~
    // becomes null, the quoted '1.5' stays a text and the plain 1.5 a number.
    pubspec.unparsed.emplace_back(QStringLiteral("author"), YAML::Load("Someone"));
    pubspec.unparsed.emplace_back(QStringLiteral("extra"), YAML::Load("{a: 1, b: [true, ~, '1.5', 1.5]}"));
    EXPECT_EQ(pubspec.toJson().dump(), R"({"author":"Someone","extra":{"a":1,"b":[true,null,"1.5",1.5]}})");
}

// Lists of addresses are sorted like lists of texts, while both hooks keep the order they were
// given. An empty list that is set is written as [], unlike an unset one.
TEST(QorPubspecTest, SortsTextListsExceptTheStageHooks)
{
    QorPubspec pubspec(QStringLiteral("."));
    pubspec.topics.value = std::vector<QString>{};
    pubspec.ignored_advisories.value = std::vector<QString>{QStringLiteral("b"), QStringLiteral("a")};
    pubspec.qor_before_make.value = std::vector<QString>{QStringLiteral("b"), QStringLiteral("a")};
    pubspec.qor_after_analyze.value = std::vector<QString>{QStringLiteral("z"), QStringLiteral("y")};
    pubspec.funding.value = std::vector<QUrl>{QUrl(QStringLiteral("https://b.example")),
                                              QUrl(QStringLiteral("https://a.example"))};
    // The keys follow the model's own order, not the order of assignment: qor_after_analyze is
    // written before qor_before_make although it was set later.
    EXPECT_EQ(pubspec.toJson().dump(), R"({"funding":["https://a.example","https://b.example"],"topics":[],)"
                                       R"("ignored_advisories":["a","b"],"qor_after_analyze":["z","y"],)"
                                       R"("qor_before_make":["b","a"]})");
}

// The expected order is hosted, sdk, path, git, and by name within a kind. So alpha, first by name
// and first in the list, comes after beta because it is a git package.
TEST(QorPubspecTest, GroupsDependenciesByKindThenName)
{
    auto git = std::make_shared<GitDependency>(QStringLiteral("alpha"));
    git->value = QUrl(QStringLiteral("https://git.example/alpha.git"));
    auto path = std::make_shared<PathDependency>(QStringLiteral("beta"));
    path->value = QUrl(QStringLiteral("../beta"));
    auto kit = std::make_shared<SdkDependency>(QStringLiteral("kit_x"));
    kit->value = QStringLiteral("flutter");
    auto gitWithRef = std::make_shared<GitDependency>(QStringLiteral("gamma"));
    gitWithRef->value = QUrl(QStringLiteral("https://git.example/gamma.git"));
    // The ref turns the written form into a map with url and ref; alpha, which has none, is
    // written as the address alone.
    gitWithRef->ref.value = QStringLiteral("main");

    QorPubspec pubspec(QStringLiteral("."));
    pubspec.dependencies.value = {git, path,       hosted("zeta", "^1.0.0"),
                                  kit, gitWithRef, hosted("eta", ">=1.0.0 <2.0.0", "https://pub.example")};
    EXPECT_EQ(
        pubspec.toJson()["dependencies"].dump(),
        R"({"eta":{"hosted":"https://pub.example","version":">=1.0.0 <2.0.0"},"zeta":"^1.0.0",)"
        R"("kit_x":{"sdk":"flutter"},"beta":{"path":"../beta"},"alpha":{"git":"https://git.example/alpha.git"},)"
        R"("gamma":{"git":{"url":"https://git.example/gamma.git","ref":"main"}}})");
}

// Covers values that are set but count as nothing, and entries that are written although they hold
// nothing.
TEST(QorPubspecTest, WritesSectionsOnlyWhenTheyHoldSomething)
{
    QorPubspec pubspec(QStringLiteral("."));
    pubspec.msix_config.publisher_display_name.value = QStringLiteral("Maker");
    pubspec.msix_config.install_certificate.value = false;
    // A null text counts as no display name, and without one the whole msix section is left out,
    // even though two other fields of it are set.
    pubspec.msix_config.display_name.value = QString();
    // An empty address is omitted in the same way, although value is set.
    pubspec.homepage.value = QUrl();
    pubspec.environment.sdk.value = VersionConstraint::parse(QStringLiteral("^3.0.0"));

    // A family whose fonts are unset is written as {}, without its family name, but keeps its
    // place in the list.
    FontFamily withoutFonts;
    withoutFonts.family.value = QStringLiteral("Geist");
    FontAsset regular;
    regular.asset.value = QUrl(QStringLiteral("fonts/Mono.ttf"));
    regular.weight.value = QStringLiteral("400");
    FontFamily mono;
    mono.family.value = QStringLiteral("Mono");
    mono.fonts.value = std::vector<FontAsset>{regular};
    pubspec.toolkit.fonts.value = std::vector<FontFamily>{withoutFonts, mono};

    Screenshot shot;
    shot.description.value = QStringLiteral("Main");
    // The second screenshot has no fields and still gives an entry, {}.
    pubspec.screenshots.value = std::vector<Screenshot>{shot, Screenshot()};
    pubspec.platforms.value = std::vector<TargetPlatform>{TargetPlatform(QStringLiteral("macos")),
                                                          TargetPlatform(QStringLiteral("linux"))};
    Executable tool(QStringLiteral("tool"));
    // The list holds copies, so the script for qor has to be set through the list on the next
    // line. tool gets none and is written as "".
    pubspec.executables.value = std::vector<Executable>{Executable(QStringLiteral("qor")), tool};
    pubspec.executables.value->front().value = QStringLiteral("main");

    EXPECT_EQ(
        pubspec.toJson().dump(),
        R"({"environment":{"sdk":"^3.0.0"},"executables":{"qor":"main","tool":""},)"
        R"("platforms":{"linux":"","macos":""},"screenshots":[{"description":"Main"},{}],)"
        R"("flutter":{"fonts":[{},{"family":"Mono","fonts":[{"asset":"fonts/Mono.ttf","weight":"400"}]}]}})");

    // Setting the display name brings back the whole section with the values stored earlier.
    // install_certificate is written as false because it was set, not because false is a default.
    pubspec.msix_config.display_name.value = QStringLiteral("Qor");
    EXPECT_EQ(pubspec.toJson()["msix_config"].dump(),
              R"({"display_name":"Qor","publisher_display_name":"Maker","install_certificate":false})");
}

// Quotes stay where a constraint contains spaces and comparison signs, but not around other texts:
// "a: b" and the topic "true" stand bare.
TEST(QorPubspecTest, YamlTextDropsQuotesThatAreNotNeeded)
{
    QorPubspec pubspec(QStringLiteral("."));
    pubspec.name.value = QStringLiteral("qor_app");
    pubspec.version.value = SemanticVersion::parse(QStringLiteral("0.0.3+41342"));
    pubspec.description.value = QStringLiteral("a: b");
    pubspec.environment.sdk.value = VersionConstraint::parse(QStringLiteral(">=3.0.0 <4.0.0"));
    // A platform has an empty text as its value; with the quotes gone, the line ends in the space
    // after the colon, which the expected text must contain.
    pubspec.platforms.value = std::vector<TargetPlatform>{TargetPlatform(QStringLiteral("linux"))};
    // "ends'" has no opening quote: left as it is, where it once broke the quote handling (a mended
    // fault); "say \"hi\"" loses its quotes as described.
    pubspec.topics.value = std::vector<QString>{QStringLiteral("true"), QStringLiteral("it's"),
                                                QStringLiteral("say \"hi\""), QStringLiteral("ends'")};
    pubspec.dependencies.value = {hosted("http", "^1.2.0"), hosted("yaml", ">=3.1.0 <4.0.0")};

    // The topics are in sorted order here too, although they were set as true, it's, say, ends'.
    EXPECT_EQ(pubspec.toString(), QStringLiteral("name: qor_app\n"
                                                 "version: 0.0.3+41342\n"
                                                 "description: a: b\n"
                                                 "environment:\n"
                                                 "  sdk: \">=3.0.0 <4.0.0\"\n"
                                                 "platforms:\n"
                                                 "  linux: \n"
                                                 "topics:\n"
                                                 "  - ends'\n"
                                                 "  - it's\n"
                                                 "  - say hi\n"
                                                 "  - true\n"
                                                 "dependencies:\n"
                                                 "  http: ^1.2.0\n"
                                                 "  yaml: \">=3.1.0 <4.0.0\"\n"));
}

} // namespace
} // namespace qor

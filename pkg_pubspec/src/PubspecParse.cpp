/*
 * Reads a YAML manifest into _pubspec. _parse loads the text, walks the table from sectionsOf in
 * its fixed order and hands each section's node to the reader bound to its target field. The
 * readers go by the kind of a node: some unfitting items are skipped, others throw. An exception
 * ends the walk and is printed, while the fields filled before it keep their values. Top-level
 * keys that belong to no section are gathered in unparsed once all sections have been read.
 */
#include "PubspecParse.h"

#include "ManifestTypeError.h"
#include "YamlData.h"
#include "qor/core/NotImplementedException.h"
#include "qor/pubspec/GitDependency.h"
#include "qor/pubspec/HostedDependency.h"
#include "qor/pubspec/PathDependency.h"
#include "qor/pubspec/SdkDependency.h"

#include <QTextStream>
#include <functional>

namespace qor {
namespace {

// A section of a node kind the manifest does not support.
[[noreturn]] void notAccepted()
{
    throw NotImplementedException(QStringLiteral("null"));
}

void require(const YAML::Node& node, YamlKind kind)
{
    // An empty node is a kind of its own and fails here too, so readers that allow an empty
    // section test for it first.
    if (yamlKind(node) != kind)
        notAccepted();
}

bool has(const YAML::Node& map, const char* key)
{
    // A key written without a value still counts as defined. The map is const, so the lookup adds
    // nothing to it.
    return map[key].IsDefined();
}

// For optional texts: an empty node gives no value, and a kind other than text or empty throws
// with the key in the message.
std::optional<QString> textOrEmpty(const YAML::Node& node, const QString& key)
{
    switch (yamlKind(node)) {
    case YamlKind::empty:
        return std::nullopt;
    case YamlKind::text:
        return QString::fromStdString(node.Scalar());
    default:
        throw ManifestTypeError(key, QStringLiteral("String?"), QLatin1String(yamlKindName(yamlKind(node))));
    }
}

// For required texts: unlike textOrEmpty, an empty node throws as well.
QString textOrTypeError(const YAML::Node& node, const QString& key)
{
    if (yamlKind(node) != YamlKind::text)
        throw ManifestTypeError(key, QStringLiteral("String"), QLatin1String(yamlKindName(yamlKind(node))));
    return QString::fromStdString(node.Scalar());
}

// Invalid addresses are no errors: they are simply left out.
std::optional<QUrl> lenientAddress(const QString& text)
{
    // A default QUrl is not valid, so empty text is handled before that check. The value is then
    // set but has empty text, and an entry that may be omitted still counts as absent.
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

// "true" alone is true; any other value, also a missing one, is false.
bool booleanOf(const YAML::Node& node)
{
    return yamlText(node) == QLatin1String("true");
}

// Items that are no text or no valid address are dropped. The target is set even when nothing
// remains, so the list counts as present but empty.
void readAddressList(const YAML::Node& node, KeyList<QUrl>& target)
{
    std::vector<QUrl> items;
    for (const YAML::Node& item : node)
        if (yamlKind(item) == YamlKind::text)
            if (const auto address = lenientAddress(QString::fromStdString(item.Scalar())))
                items.push_back(*address);
    target.value = items;
}

void parseConstraint(const YAML::Node& section, KeyValue<VersionConstraint>& target)
{
    const YAML::Node node = section[target.key().toStdString()];
    // A missing constraint leaves the target unset, while one that is no text or does not parse
    // throws.
    if (yamlKind(node) != YamlKind::empty)
        target.value = VersionConstraint::parse(textOrTypeError(node, target.key()));
}

// Ref and path of a repository dependency, from the package map or its "git" map.
void setGitDetails(GitDependency& dependency, const YAML::Node& from)
{
    dependency.ref.value = textOrEmpty(from["ref"], QStringLiteral("ref"));
    dependency.path.value = textOrEmpty(from["path"], QStringLiteral("path"));
}

// The form of the package decides its kind. Plain text such as "^1.2.3" is a constraint on a
// hosted package; in a map the keys are tested in the order hosted, path, sdk, git, url, and the
// first match wins. A map with none of them throws.
std::shared_ptr<const Dependency> dependencyOf(const QString& name, const YAML::Node& package)
{
    if (yamlKind(package) == YamlKind::text) {
        auto hosted = std::make_shared<HostedDependency>(name);
        hosted->value = VersionConstraint::parse(QString::fromStdString(package.Scalar()));
        return hosted;
    }
    require(package, YamlKind::map);

    if (has(package, "hosted")) {
        const YAML::Node source = package["hosted"];
        auto hosted = std::make_shared<HostedDependency>(name);
        // The server may be given as a map with a "url" or directly as text.
        const bool sourceIsMap = yamlKind(source) == YamlKind::map;
        if (sourceIsMap)
            hosted->hosted.value = lenientAddress(textOrTypeError(source["url"], QStringLiteral("url")));
        else if (yamlKind(source) == YamlKind::text)
            hosted->hosted.value = lenientAddress(QString::fromStdString(source.Scalar()));
        else
            notAccepted();
        // The hosted map's own version wins over the package's.
        const YAML::Node version = sourceIsMap && yamlKind(source["version"]) != YamlKind::empty
                                       ? source["version"]
                                       : package["version"];
        // One of the two places must hold a version, or this throws. With "^2.0.0" in the hosted
        // map and "^1.0.0" in the package, the result is "^2.0.0".
        hosted->value = VersionConstraint::parse(textOrTypeError(version, QStringLiteral("version")));
        return hosted;
    }
    // Next to a "url" the path is a folder inside the repository, so only a path without one means
    // a local package.
    if (has(package, "path") && !has(package, "url")) {
        auto path = std::make_shared<PathDependency>(name);
        path->value = lenientAddress(textOrTypeError(package["path"], QStringLiteral("path")));
        return path;
    }
    if (has(package, "sdk")) {
        auto sdk = std::make_shared<SdkDependency>(name);
        sdk->value = textOrEmpty(package["sdk"], QStringLiteral("sdk"));
        return sdk;
    }
    if (has(package, "git")) {
        const YAML::Node source = package["git"];
        auto git = std::make_shared<GitDependency>(name);
        // In the long form ref and path stand inside the "git" map; in the short form they stand
        // beside "git" in the package map.
        if (yamlKind(source) == YamlKind::map) {
            git->value = lenientAddress(textOrTypeError(source["url"], QStringLiteral("url")));
            setGitDetails(*git, source);
        } else if (yamlKind(source) == YamlKind::text) {
            git->value = lenientAddress(QString::fromStdString(source.Scalar()));
            setGitDetails(*git, package);
        } else {
            notAccepted();
        }
        return git;
    }
    // An address directly on the package also means a repository, with ref and path beside it.
    if (has(package, "url")) {
        auto git = std::make_shared<GitDependency>(name);
        git->value = lenientAddress(textOrTypeError(package["url"], QStringLiteral("url")));
        setGitDetails(*git, package);
        return git;
    }
    notAccepted();
}

void readVersion(const YAML::Node& node, KeyValue<SemanticVersion>& target)
{
    const auto text = textOrEmpty(node, target.key());
    // A manifest without a version gets 0.0.0 instead of staying unset, which works because this
    // section is read even when its key is missing. Text that is no version throws.
    target.value = text ? SemanticVersion::parse(*text) : SemanticVersion();
}

void readEnvironment(const YAML::Node& node, Environment& environment)
{
    // An environment key without a value throws here, unlike an empty dependency section.
    require(node, YamlKind::map);
    parseConstraint(node, environment.sdk);
    parseConstraint(node, environment.toolkit);
}

void readDependencies(const YAML::Node& node, DependencyList& target)
{
    // A section key with nothing under it is allowed and leaves the target absent.
    if (yamlKind(node) == YamlKind::empty)
        return;
    require(node, YamlKind::map);
    std::vector<std::shared_ptr<const Dependency>> list;
    for (const auto& entry : node) {
        const QString name = textOrTypeError(entry.first, target.key());
        // A dependency name without a value is skipped.
        if (yamlKind(entry.second) != YamlKind::empty)
            list.push_back(dependencyOf(name, entry.second));
    }
    // When all entries were skipped the target stays absent, so no empty section is written later.
    if (!list.empty())
        target.value = list;
}

// Accepts a map of name to script or a list of maps, and keeps document order in both.
void readExecutables(const YAML::Node& node, Executables& target)
{
    std::vector<Executable> list;
    const auto add = [&list](const YAML::Node& name, const YAML::Node& script) {
        Executable executable(QString::fromStdString(name.Scalar()));
        // A name without a script keeps an unset value, which Executables::toJson writes as "".
        executable.value = textOrEmpty(script, executable.key());
        list.push_back(executable);
    };
    if (yamlKind(node) == YamlKind::map) {
        for (const auto& entry : node)
            if (yamlKind(entry.first) == YamlKind::text)
                add(entry.first, entry.second);
    } else if (yamlKind(node) == YamlKind::list) {
        for (const YAML::Node& item : node) {
            if (yamlKind(item) != YamlKind::map || item.size() == 0)
                continue;
            // Only the first pair of a list item is used; further pairs in the same map are
            // ignored.
            const auto first = *item.begin();
            // Called for its check alone: a name that is no text throws here, while the map form
            // above skips it.
            textOrTypeError(first.first, target.key());
            add(first.first, first.second);
        }
    } else {
        notAccepted();
    }
    target.value = list;
}

// Accepts a map, of which only the keys are used, or a list of names. Items that are no text are
// skipped.
void readPlatforms(const YAML::Node& node, Platforms& target)
{
    std::vector<TargetPlatform> list;
    if (yamlKind(node) == YamlKind::map) {
        for (const auto& entry : node)
            if (yamlKind(entry.first) == YamlKind::text)
                list.emplace_back(QString::fromStdString(entry.first.Scalar()));
    } else if (yamlKind(node) == YamlKind::list) {
        for (const YAML::Node& item : node)
            if (yamlKind(item) == YamlKind::text)
                list.emplace_back(QString::fromStdString(item.Scalar()));
    } else {
        notAccepted();
    }
    target.value = list;
}

void readScreenshots(const YAML::Node& node, Screenshots& target)
{
    require(node, YamlKind::list);
    std::vector<Screenshot> list;
    for (const YAML::Node& item : node) {
        if (yamlKind(item) != YamlKind::map)
            continue;
        Screenshot screenshot;
        screenshot.description.value = textOrEmpty(item["description"], QStringLiteral("description"));
        // The path is required, so a screenshot map without one throws and ends the parse; the
        // description may be missing.
        screenshot.path.value = lenientAddress(textOrTypeError(item["path"], QStringLiteral("path")));
        list.push_back(screenshot);
    }
    target.value = list;
}

std::vector<FontAsset> fontAssetsOf(const YAML::Node& list)
{
    require(list, YamlKind::list);
    std::vector<FontAsset> assets;
    for (const YAML::Node& fontNode : list) {
        if (yamlKind(fontNode) != YamlKind::map)
            continue;
        FontAsset asset;
        asset.asset.value =
            lenientAddress(textOrEmpty(fontNode["asset"], QStringLiteral("asset")).value_or(QString()));
        // Style and weight go through yamlText instead of textOrEmpty, so a weight such as 700
        // does not need quotes.
        if (yamlKind(fontNode["style"]) != YamlKind::empty)
            asset.style.value = yamlText(fontNode["style"]);
        if (yamlKind(fontNode["weight"]) != YamlKind::empty)
            asset.weight.value = yamlText(fontNode["weight"]);
        assets.push_back(asset);
    }
    return assets;
}

void readToolkitSection(const YAML::Node& node, ToolkitSection& toolkit)
{
    if (yamlKind(node) == YamlKind::empty)
        return;
    require(node, YamlKind::map);
    // The test for the key matters: booleanOf turns a missing node into false, and the flag would
    // then be written although the manifest never had it.
    if (has(node, "uses-material-design"))
        toolkit.usesMaterialDesign.value = booleanOf(node["uses-material-design"]);
    if (has(node, "generate"))
        toolkit.generate.value = booleanOf(node["generate"]);
    if (has(node, "assets")) {
        require(node["assets"], YamlKind::list);
        readAddressList(node["assets"], toolkit.assets);
    }
    if (has(node, "fonts")) {
        require(node["fonts"], YamlKind::list);
        std::vector<FontFamily> families;
        for (const YAML::Node& item : node["fonts"]) {
            require(item, YamlKind::map);
            // A font entry without a family key is skipped, while an entry that is no map has
            // already thrown.
            if (!has(item, "family"))
                continue;
            FontFamily family;
            family.family.value = textOrEmpty(item["family"], QStringLiteral("family"));
            // Without a font list the family is kept in the model, but FontFamily::toJson writes
            // nothing for it.
            if (has(item, "fonts"))
                family.fonts.value = fontAssetsOf(item["fonts"]);
            families.push_back(family);
        }
        toolkit.fonts.value = families;
    }
}

void readMsixConfig(const YAML::Node& node, MsixConfig& config)
{
    require(node, YamlKind::map);
    // Uses the same entries as MsixConfig::toJson, each looked up by its own key, so an entry
    // added to that list is both read and written.
    for (KeyValue<QString>* entry : config.textEntries()) {
        const YAML::Node value = node[entry->key().toStdString()];
        if (value.IsDefined())
            entry->value = textOrEmpty(value, entry->key());
    }
    if (has(node, "install_certificate"))
        config.install_certificate.value = booleanOf(node["install_certificate"]);
}

// One top-level section of the manifest: its key and how its node is read into the model. A
// section whose key is missing is passed over unless it is always read; a read one counts as parsed.
struct Section
{
    QString key;
    std::function<void(const YAML::Node&)> read;
    bool always = false;
};

// Binds a reader to its target. The closure holds the target by reference, so a Section must not
// outlive the manifest it points into. The key is passed separately for targets without a key() of
// their own, such as Environment.
template <class Target>
Section section(const QString& key, void (*read)(const YAML::Node&, Target&), Target& target)
{
    return {key, [read, &target](const YAML::Node& node) { read(node, target); }};
}

// Shorter form for targets that carry their own key.
template <class Target> Section section(Target& target, void (*read)(const YAML::Node&, Target&))
{
    return section(target.key(), read, target);
}

void readText(const YAML::Node& node, KeyValue<QString>& target)
{
    target.value = textOrEmpty(node, target.key());
}

void readAddress(const YAML::Node& node, KeyValue<QUrl>& target)
{
    // A key without a value becomes the empty address, so the entry is set but does not count as
    // present.
    target.value = lenientAddress(textOrEmpty(node, target.key()).value_or(QString()));
}

void readTextList(const YAML::Node& node, KeyList<QString>& target)
{
    require(node, YamlKind::list);
    std::vector<QString> items;
    for (const YAML::Node& item : node)
        if (yamlKind(item) == YamlKind::text)
            items.push_back(QString::fromStdString(item.Scalar()));
    target.value = items;
}

void readAddresses(const YAML::Node& node, KeyList<QUrl>& target)
{
    // Iterating over a scalar node yields nothing, so without this check a wrong kind would pass
    // as an empty list.
    require(node, YamlKind::list);
    readAddressList(node, target);
}

// The sections in the order they are read: the first failure ends the parse.
std::vector<Section> sectionsOf(QorPubspec& p)
{
    Section version = section(p.version, readVersion);
    // Lets readVersion supply its default when the manifest has no version key.
    version.always = true;
    // A version that does not parse, for example, leaves the name set and everything below it
    // unread.
    return {
        section(p.name, readText),
        version,
        section(p.description, readText),
        section(Environment::kKey, readEnvironment, p.environment),
        section(p.publish_to, readAddress),
        section(p.homepage, readAddress),
        section(p.repository, readAddress),
        section(p.issue_tracker, readAddress),
        section(p.documentation, readAddress),
        section(p.funding, readAddresses),
        section(p.dependencies, readDependencies),
        section(p.dev_dependencies, readDependencies),
        section(p.dependency_overrides, readDependencies),
        section(p.executables, readExecutables),
        section(p.platforms, readPlatforms),
        section(p.false_secrets, readAddresses),
        section(p.screenshots, readScreenshots),
        section(p.topics, readTextList),
        section(p.ignored_advisories, readTextList),
        section(p.qor_package_authors, readTextList),
        section(p.qor_status, readText),
        section(ToolkitSection::kKey, readToolkitSection, p.toolkit),
        section(p.qor_formatting, readTextList),
        section(MsixConfig::kKey, readMsixConfig, p.msix_config),
        section(p.qor_dependencies, readDependencies),
        section(p.qor_dev_dependencies, readDependencies),
        section(p.qor_dependency_overrides, readDependencies),
        section(p.qor_after_analyze, readTextList),
        section(p.qor_after_generate, readTextList),
        section(p.qor_after_make, readTextList),
        section(p.qor_before_analyze, readTextList),
        section(p.qor_before_generate, readTextList),
        section(p.qor_before_make, readTextList),
    };
}

} // namespace

// Returns _pubspec in every case; a failure shows only on the error stream and in the fields left
// unset.
QorPubspec& PubspecParse::_parse(const QString& text)
{
    try {
        const YAML::Node yaml = loadYaml(text.toStdString());
        // A document that is no map, such as a bare list, leaves _pubspec unchanged and prints
        // nothing.
        if (!yaml.IsMap())
            return _pubspec;
        QStringList parsed;
        for (const Section& entry : sectionsOf(_pubspec)) {
            const YAML::Node node = yaml[entry.key.toStdString()];
            if (!node.IsDefined() && !entry.always)
                continue;
            // For a missing version key the node passed on is undefined, which the reader has to
            // cope with.
            entry.read(node);
            parsed << entry.key;
        }

        // Reached only when no section threw, so after a failure unparsed keeps its former
        // content. Clearing it first prevents duplicates when the same manifest is filled again.
        _pubspec.unparsed.clear();
        for (const auto& entry : yaml) {
            // Keys that are no text are passed over and do not appear in unparsed either.
            if (yamlKind(entry.first) != YamlKind::text)
                continue;
            const QString key = QString::fromStdString(entry.first.Scalar());
            if (!parsed.contains(key))
                _pubspec.unparsed.emplace_back(key, entry.second);
        }
    } catch (const std::exception& error) {
        // The directory is printed first to show which package the message belongs to.
        QTextStream err(stderr);
        err << _pubspec.directory << '\n' << QString::fromStdString(error.what()) << '\n';
    }
    return _pubspec;
}

} // namespace qor

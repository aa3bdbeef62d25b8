#include "PubspecParse.h"

#include "ManifestTypeError.h"
#include "YamlData.h"
#include "qor/core/NotImplementedException.h"
#include "qor/pubspec/GitDependency.h"
#include "qor/pubspec/HostedDependency.h"
#include "qor/pubspec/PathDependency.h"
#include "qor/pubspec/SdkDependency.h"

#include <QTextStream>

namespace qor {
namespace {

// A section of a node kind the manifest does not support.
[[noreturn]] void notAccepted()
{
    throw NotImplementedException(QStringLiteral("null"));
}

void require(const YAML::Node& node, YamlKind kind)
{
    if (yamlKind(node) != kind)
        notAccepted();
}

bool has(const YAML::Node& map, const char* key)
{
    return map[key].IsDefined();
}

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

QString textOrTypeError(const YAML::Node& node, const QString& key)
{
    if (yamlKind(node) != YamlKind::text)
        throw ManifestTypeError(key, QStringLiteral("String"), QLatin1String(yamlKindName(yamlKind(node))));
    return QString::fromStdString(node.Scalar());
}

// Invalid addresses are no errors: they are simply left out.
std::optional<QUrl> lenientAddress(const QString& text)
{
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

void parseTextList(const YAML::Node& yaml, QStringList& parsed, KeyList<QString>& target)
{
    const YAML::Node node = yaml[target.key().toStdString()];
    if (!node.IsDefined())
        return;
    require(node, YamlKind::list);
    std::vector<QString> items;
    for (const YAML::Node& item : node)
        if (yamlKind(item) == YamlKind::text)
            items.push_back(QString::fromStdString(item.Scalar()));
    target.value = items;
    parsed << target.key();
}

void parseAddressList(const YAML::Node& node, KeyList<QUrl>& target)
{
    std::vector<QUrl> items;
    for (const YAML::Node& item : node)
        if (yamlKind(item) == YamlKind::text)
            if (const auto address = lenientAddress(QString::fromStdString(item.Scalar())))
                items.push_back(*address);
    target.value = items;
}

void parseAddressList(const YAML::Node& yaml, QStringList& parsed, KeyList<QUrl>& target)
{
    const YAML::Node node = yaml[target.key().toStdString()];
    if (!node.IsDefined())
        return;
    require(node, YamlKind::list);
    parseAddressList(node, target);
    parsed << target.key();
}

void parseText(const YAML::Node& yaml, QStringList& parsed, KeyValue<QString>& target)
{
    const YAML::Node node = yaml[target.key().toStdString()];
    if (!node.IsDefined())
        return;
    target.value = textOrEmpty(node, target.key());
    parsed << target.key();
}

void parseAddress(const YAML::Node& yaml, QStringList& parsed, KeyValue<QUrl>& target)
{
    const YAML::Node node = yaml[target.key().toStdString()];
    if (!node.IsDefined())
        return;
    target.value = lenientAddress(textOrEmpty(node, target.key()).value_or(QString()));
    parsed << target.key();
}

void parseConstraint(const YAML::Node& section, KeyValue<VersionConstraint>& target)
{
    const YAML::Node node = section[target.key().toStdString()];
    if (yamlKind(node) != YamlKind::empty)
        target.value = VersionConstraint::parse(textOrTypeError(node, target.key()));
}

// Ref and path of a repository dependency, from the package map or its "git" map.
void setGitDetails(GitDependency& dependency, const YAML::Node& from)
{
    dependency.ref.value = textOrEmpty(from["ref"], QStringLiteral("ref"));
    dependency.path.value = textOrEmpty(from["path"], QStringLiteral("path"));
}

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
        hosted->value = VersionConstraint::parse(textOrTypeError(version, QStringLiteral("version")));
        return hosted;
    }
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
    if (has(package, "url")) {
        auto git = std::make_shared<GitDependency>(name);
        git->value = lenientAddress(textOrTypeError(package["url"], QStringLiteral("url")));
        setGitDetails(*git, package);
        return git;
    }
    notAccepted();
}

} // namespace

QorPubspec& PubspecParse::_parse(const QString& text)
{
    try {
        const YAML::Node yaml = loadYaml(text.toStdString());
        if (!yaml.IsMap())
            return _pubspec;
        QStringList parsed;
        _parseName(yaml, parsed);
        _parseVersion(yaml, parsed);
        _parseDescription(yaml, parsed);
        _parseEnvironment(yaml, parsed);
        _parsePublishTo(yaml, parsed);
        _parseHomepage(yaml, parsed);
        _parseRepository(yaml, parsed);
        _parseIssueTracker(yaml, parsed);
        _parseDocumentation(yaml, parsed);
        _parseFunding(yaml, parsed);
        _parseDependencies(yaml, parsed, _pubspec.dependencies, QStringLiteral("dependencies"));
        _parseDependencies(yaml, parsed, _pubspec.dev_dependencies, QStringLiteral("dev_dependencies"));
        _parseDependencies(yaml, parsed, _pubspec.dependency_overrides,
                           QStringLiteral("dependency_overrides"));
        _parseExecutables(yaml, parsed);
        _parsePlatforms(yaml, parsed);
        _parseFalseSecrets(yaml, parsed);
        _parseScreenshots(yaml, parsed);
        _parseTopics(yaml, parsed);
        _parseIgnoredAdvisories(yaml, parsed);
        _parsePackageAuthors(yaml, parsed);
        _parseStatus(yaml, parsed);
        _parseToolkitSection(yaml, parsed);
        _parseFormatting(yaml, parsed);
        _parseMsixConfig(yaml, parsed);
        _parseDependencies(yaml, parsed, _pubspec.qor_dependencies, QStringLiteral("qor_dependencies"));
        _parseDependencies(yaml, parsed, _pubspec.qor_dev_dependencies,
                           QStringLiteral("qor_dev_dependencies"));
        _parseDependencies(yaml, parsed, _pubspec.qor_dependency_overrides,
                           QStringLiteral("qor_dependency_overrides"));
        _parse_qor_after_analyze(yaml, parsed);
        _parse_qor_after_generate(yaml, parsed);
        _parse_qor_after_make(yaml, parsed);
        _parse_qor_before_analyze(yaml, parsed);
        _parse_qor_before_generate(yaml, parsed);
        _parse_qor_before_make(yaml, parsed);

        _pubspec.unparsed.clear();
        for (const auto& entry : yaml) {
            if (yamlKind(entry.first) != YamlKind::text)
                continue;
            const QString key = QString::fromStdString(entry.first.Scalar());
            if (!parsed.contains(key))
                _pubspec.unparsed.emplace_back(key, entry.second);
        }
    } catch (const std::exception& error) {
        QTextStream err(stderr);
        err << _pubspec.directory << '\n' << QString::fromStdString(error.what()) << '\n';
    }
    return _pubspec;
}

void PubspecParse::_parseName(const YAML::Node& yaml, QStringList& parsed)
{
    parseText(yaml, parsed, _pubspec.name);
}

void PubspecParse::_parseVersion(const YAML::Node& yaml, QStringList& parsed)
{
    const auto text = textOrEmpty(yaml["version"], QStringLiteral("version"));
    _pubspec.version.value = text ? SemanticVersion::parse(*text) : SemanticVersion();
    parsed << QStringLiteral("version");
}

void PubspecParse::_parseDescription(const YAML::Node& yaml, QStringList& parsed)
{
    parseText(yaml, parsed, _pubspec.description);
}

void PubspecParse::_parseEnvironment(const YAML::Node& yaml, QStringList& parsed)
{
    const YAML::Node node = yaml["environment"];
    if (!node.IsDefined())
        return;
    require(node, YamlKind::map);
    parseConstraint(node, _pubspec.environment.sdk);
    parseConstraint(node, _pubspec.environment.toolkit);
    parsed << QStringLiteral("environment");
}

void PubspecParse::_parsePublishTo(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddress(yaml, parsed, _pubspec.publish_to);
}

void PubspecParse::_parseHomepage(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddress(yaml, parsed, _pubspec.homepage);
}

void PubspecParse::_parseRepository(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddress(yaml, parsed, _pubspec.repository);
}

void PubspecParse::_parseIssueTracker(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddress(yaml, parsed, _pubspec.issue_tracker);
}

void PubspecParse::_parseDocumentation(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddress(yaml, parsed, _pubspec.documentation);
}

void PubspecParse::_parseFunding(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddressList(yaml, parsed, _pubspec.funding);
}

void PubspecParse::_parseDependencies(const YAML::Node& yaml, QStringList& parsed, DependencyList& target,
                                      const QString& key)
{
    const YAML::Node node = yaml[key.toStdString()];
    if (!node.IsDefined())
        return;
    if (yamlKind(node) != YamlKind::empty) {
        require(node, YamlKind::map);
        std::vector<std::shared_ptr<const Dependency>> list;
        for (const auto& entry : node) {
            const QString name = textOrTypeError(entry.first, key);
            if (yamlKind(entry.second) != YamlKind::empty)
                list.push_back(dependencyOf(name, entry.second));
        }
        if (!list.empty())
            target.value = list;
    }
    parsed << key;
}

void PubspecParse::_parseExecutables(const YAML::Node& yaml, QStringList& parsed)
{
    const YAML::Node node = yaml["executables"];
    if (!node.IsDefined())
        return;
    std::vector<Executable> list;
    const auto add = [&list](const YAML::Node& name, const YAML::Node& script) {
        Executable executable(QString::fromStdString(name.Scalar()));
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
            const auto first = *item.begin();
            textOrTypeError(first.first, QStringLiteral("executables"));
            add(first.first, first.second);
        }
    } else {
        notAccepted();
    }
    _pubspec.executables.value = list;
    parsed << QStringLiteral("executables");
}

void PubspecParse::_parsePlatforms(const YAML::Node& yaml, QStringList& parsed)
{
    const YAML::Node node = yaml["platforms"];
    if (!node.IsDefined())
        return;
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
    _pubspec.platforms.value = list;
    parsed << QStringLiteral("platforms");
}

void PubspecParse::_parseFalseSecrets(const YAML::Node& yaml, QStringList& parsed)
{
    parseAddressList(yaml, parsed, _pubspec.false_secrets);
}

void PubspecParse::_parseScreenshots(const YAML::Node& yaml, QStringList& parsed)
{
    const YAML::Node node = yaml["screenshots"];
    if (!node.IsDefined())
        return;
    require(node, YamlKind::list);
    std::vector<Screenshot> list;
    for (const YAML::Node& item : node) {
        if (yamlKind(item) != YamlKind::map)
            continue;
        Screenshot screenshot;
        screenshot.description.value = textOrEmpty(item["description"], QStringLiteral("description"));
        screenshot.path.value = lenientAddress(textOrTypeError(item["path"], QStringLiteral("path")));
        list.push_back(screenshot);
    }
    _pubspec.screenshots.value = list;
    parsed << QStringLiteral("screenshots");
}

void PubspecParse::_parseTopics(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.topics);
}

void PubspecParse::_parseIgnoredAdvisories(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.ignored_advisories);
}

void PubspecParse::_parsePackageAuthors(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_package_authors);
}

void PubspecParse::_parseStatus(const YAML::Node& yaml, QStringList& parsed)
{
    parseText(yaml, parsed, _pubspec.qor_status);
}

void PubspecParse::_parseToolkitSection(const YAML::Node& yaml, QStringList& parsed)
{
    ToolkitSection& toolkit = _pubspec.toolkit;
    const YAML::Node node = yaml[ToolkitSection::kKey.toStdString()];
    if (!node.IsDefined())
        return;
    if (yamlKind(node) != YamlKind::empty) {
        require(node, YamlKind::map);
        if (has(node, "uses-material-design"))
            toolkit.usesMaterialDesign.value = booleanOf(node["uses-material-design"]);
        if (has(node, "generate"))
            toolkit.generate.value = booleanOf(node["generate"]);
        if (has(node, "assets")) {
            require(node["assets"], YamlKind::list);
            parseAddressList(node["assets"], toolkit.assets);
        }
        if (has(node, "fonts")) {
            require(node["fonts"], YamlKind::list);
            std::vector<FontFamily> families;
            for (const YAML::Node& item : node["fonts"]) {
                require(item, YamlKind::map);
                if (!has(item, "family"))
                    continue;
                FontFamily family;
                family.family.value = textOrEmpty(item["family"], QStringLiteral("family"));
                if (has(item, "fonts")) {
                    require(item["fonts"], YamlKind::list);
                    std::vector<FontAsset> assets;
                    for (const YAML::Node& fontNode : item["fonts"]) {
                        if (yamlKind(fontNode) != YamlKind::map)
                            continue;
                        FontAsset asset;
                        asset.asset.value = lenientAddress(
                            textOrEmpty(fontNode["asset"], QStringLiteral("asset")).value_or(QString()));
                        if (yamlKind(fontNode["style"]) != YamlKind::empty)
                            asset.style.value = yamlText(fontNode["style"]);
                        if (yamlKind(fontNode["weight"]) != YamlKind::empty)
                            asset.weight.value = yamlText(fontNode["weight"]);
                        assets.push_back(asset);
                    }
                    family.fonts.value = assets;
                }
                families.push_back(family);
            }
            toolkit.fonts.value = families;
        }
    }
    parsed << ToolkitSection::kKey;
}

void PubspecParse::_parseFormatting(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_formatting);
}

void PubspecParse::_parseMsixConfig(const YAML::Node& yaml, QStringList& parsed)
{
    MsixConfig& config = _pubspec.msix_config;
    const YAML::Node node = yaml[MsixConfig::kKey.toStdString()];
    if (!node.IsDefined())
        return;
    require(node, YamlKind::map);
    for (KeyValue<QString>* entry : config.textEntries()) {
        const YAML::Node value = node[entry->key().toStdString()];
        if (value.IsDefined())
            entry->value = textOrEmpty(value, entry->key());
    }
    if (has(node, "install_certificate"))
        config.install_certificate.value = booleanOf(node["install_certificate"]);
    parsed << MsixConfig::kKey;
}

void PubspecParse::_parse_qor_after_analyze(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_after_analyze);
}

void PubspecParse::_parse_qor_after_generate(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_after_generate);
}

void PubspecParse::_parse_qor_after_make(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_after_make);
}

void PubspecParse::_parse_qor_before_analyze(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_before_analyze);
}

void PubspecParse::_parse_qor_before_generate(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_before_generate);
}

void PubspecParse::_parse_qor_before_make(const YAML::Node& yaml, QStringList& parsed)
{
    parseTextList(yaml, parsed, _pubspec.qor_before_make);
}

} // namespace qor

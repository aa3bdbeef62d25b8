#pragma once

#include "qor/pubspec/QorPubspec.h"

#include <QStringList>
#include <yaml-cpp/yaml.h>

namespace qor {

// Fills a manifest model from YAML text, one operation per known top-level key; keys it does
// not know are kept with their values in the model's unparsed entries.
class PubspecParse
{
public:
    explicit PubspecParse(QorPubspec& pubspec) : _pubspec(pubspec) {}

    // Never throws: the first failure ends the parse and goes to the error stream.
    QorPubspec& _parse(const QString& text);

private:
    void _parseName(const YAML::Node& yaml, QStringList& parsed);
    void _parseVersion(const YAML::Node& yaml, QStringList& parsed);
    void _parseDescription(const YAML::Node& yaml, QStringList& parsed);
    void _parseEnvironment(const YAML::Node& yaml, QStringList& parsed);
    void _parsePublishTo(const YAML::Node& yaml, QStringList& parsed);
    void _parseHomepage(const YAML::Node& yaml, QStringList& parsed);
    void _parseRepository(const YAML::Node& yaml, QStringList& parsed);
    void _parseIssueTracker(const YAML::Node& yaml, QStringList& parsed);
    void _parseDocumentation(const YAML::Node& yaml, QStringList& parsed);
    void _parseFunding(const YAML::Node& yaml, QStringList& parsed);
    void _parseDependencies(const YAML::Node& yaml, QStringList& parsed, DependencyList& target,
                            const QString& key);
    void _parseExecutables(const YAML::Node& yaml, QStringList& parsed);
    void _parsePlatforms(const YAML::Node& yaml, QStringList& parsed);
    void _parseFalseSecrets(const YAML::Node& yaml, QStringList& parsed);
    void _parseScreenshots(const YAML::Node& yaml, QStringList& parsed);
    void _parseTopics(const YAML::Node& yaml, QStringList& parsed);
    void _parseIgnoredAdvisories(const YAML::Node& yaml, QStringList& parsed);
    void _parsePackageAuthors(const YAML::Node& yaml, QStringList& parsed);
    void _parseStatus(const YAML::Node& yaml, QStringList& parsed);
    void _parseToolkitSection(const YAML::Node& yaml, QStringList& parsed);
    void _parseFormatting(const YAML::Node& yaml, QStringList& parsed);
    void _parseMsixConfig(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_after_analyze(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_after_generate(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_after_make(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_before_analyze(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_before_generate(const YAML::Node& yaml, QStringList& parsed);
    void _parse_qor_before_make(const YAML::Node& yaml, QStringList& parsed);

    QorPubspec& _pubspec;
};

} // namespace qor

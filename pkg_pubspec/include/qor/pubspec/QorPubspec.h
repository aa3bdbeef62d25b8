#pragma once

#include "qor/pubspec/DependencyList.h"
#include "qor/pubspec/Environment.h"
#include "qor/pubspec/Executables.h"
#include "qor/pubspec/InstallerType.h"
#include "qor/pubspec/KeyList.h"
#include "qor/pubspec/KeyValue.h"
#include "qor/pubspec/MsixConfig.h"
#include "qor/pubspec/Platforms.h"
#include "qor/pubspec/Screenshots.h"
#include "qor/pubspec/SemanticVersion.h"
#include "qor/pubspec/ToolkitSection.h"

#include <QString>
#include <QUrl>
#include <utility>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace qor {

class CpuArchitectureService;

// A package manifest with the maker's own "qor_" sections.
class QorPubspec
{
public:
    explicit QorPubspec(QString directory);

    // Never throws: a manifest that does not parse is reported on the error stream and
    // returned as far as it was read.
    static QorPubspec fromString(const QString& text);

    nlohmann::ordered_json toJson() const;
    // YAML text in which only texts that need their quotes keep them.
    QString toString() const;

    // The file name of this package's installer; throws when the name (or for macOS the
    // description) is missing.
    QString getInstallerFile(InstallerType type) const;
    QString getInstallerFile(InstallerType type, CpuArchitectureService& probe) const;

    QString directory;
    KeyValue<QString> name{QStringLiteral("name"), false};
    KeyValue<SemanticVersion> version{QStringLiteral("version"), false};
    KeyValue<QString> description{QStringLiteral("description"), false};
    KeyValue<QUrl> publish_to{QStringLiteral("publish_to"), true};
    KeyValue<QUrl> homepage{QStringLiteral("homepage"), true};
    KeyValue<QUrl> repository{QStringLiteral("repository"), true};
    KeyValue<QUrl> issue_tracker{QStringLiteral("issue_tracker"), true};
    KeyValue<QUrl> documentation{QStringLiteral("documentation"), true};
    KeyList<QUrl> funding{QStringLiteral("funding")};
    Environment environment;
    DependencyList dependencies{QStringLiteral("dependencies")};
    DependencyList dev_dependencies{QStringLiteral("dev_dependencies")};
    DependencyList dependency_overrides{QStringLiteral("dependency_overrides")};
    Executables executables;
    Platforms platforms;
    KeyList<QUrl> false_secrets{QStringLiteral("false_secrets")};
    Screenshots screenshots;
    KeyList<QString> topics{QStringLiteral("topics")};
    KeyList<QString> ignored_advisories{QStringLiteral("ignored_advisories")};
    ToolkitSection toolkit;
    DependencyList qor_dependencies{QStringLiteral("qor_dependencies")};
    DependencyList qor_dev_dependencies{QStringLiteral("qor_dev_dependencies")};
    DependencyList qor_dependency_overrides{QStringLiteral("qor_dependency_overrides")};
    KeyValue<QString> qor_status{QStringLiteral("qor_status"), true};
    KeyList<QString> qor_package_authors{QStringLiteral("qor_package_authors")};
    KeyList<QString> qor_formatting{QStringLiteral("qor_formatting")};
    KeyList<QString> qor_after_analyze{QStringLiteral("qor_after_analyze")};
    KeyList<QString> qor_after_generate{QStringLiteral("qor_after_generate")};
    KeyList<QString> qor_after_make{QStringLiteral("qor_after_make")};
    KeyList<QString> qor_before_analyze{QStringLiteral("qor_before_analyze")};
    KeyList<QString> qor_before_generate{QStringLiteral("qor_before_generate")};
    KeyList<QString> qor_before_make{QStringLiteral("qor_before_make")};
    MsixConfig msix_config;
    // Top-level keys the parser does not know, in document order, with their values as read.
    std::vector<std::pair<QString, YAML::Node>> unparsed;
};

} // namespace qor

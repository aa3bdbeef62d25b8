/*
 * Turns a manifest model into YAML text and back, and names the installer files built from it.
 * Reading hands the text to PubspecParse, which fills a fresh model. Writing goes through toJson,
 * where each field adds itself to one ordered map, then through writeYaml, and last through a pass
 * over the lines that drops needless quotes. The installer names draw on the same fields and throw
 * when one they need is unset.
 */
#include "qor/pubspec/QorPubspec.h"

#include "PubspecParse.h"
#include "YamlData.h"
#include "qor/core/QorStringExtension.h"
#include "qor/local_services/CpuArchitectureService.h"
#include "qor/local_services/DebianArchitecture.h"

#include <stdexcept>

namespace qor {
namespace {

const QString& requiredField(const std::optional<QString>& value, const char* what)
{
    if (!value)
        throw std::runtime_error(std::string("The manifest has no ") + what + ".");
    return *value;
}

// Texts the writer quoted only to be safe read well without quotes; texts that begin with ">"
// (lower version bounds) or hold quotes of their own keep them.
QString unquoteLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return line;
    // The last character decides which quote mark is searched for, so a line ending in any other
    // character is left alone.
    const QChar quote = trimmed.back();
    if (quote != QLatin1Char('"') && quote != QLatin1Char('\''))
        return line;
    const qsizetype first = line.indexOf(quote);
    const qsizetype next = line.indexOf(quote, first + 1);
    // A plain text that merely ends with a quote has no closing one.
    if (next < 0)
        return line;
    const QString inner = line.mid(first + 1, next - first - 1);
    if (inner.startsWith(QLatin1Char('>')) || inner.contains(QLatin1Char('"')) ||
        inner.contains(QLatin1Char('\'')))
        return line;
    // The text before the quote comes from the untrimmed line, which keeps the indentation: "
    // sdk: '1.2.3'" becomes "  sdk: 1.2.3", while '>=1.2.3' stays quoted.
    return line.left(first) + inner;
}

} // namespace

QorPubspec::QorPubspec(QString directory) : directory(std::move(directory))
{}

QorPubspec QorPubspec::fromString(const QString& text)
{
    // The parser reports failures on the error stream instead of throwing, so the returned model
    // may be incomplete.
    QorPubspec pubspec(QStringLiteral("."));
    PubspecParse(pubspec)._parse(text);
    return pubspec;
}

nlohmann::ordered_json QorPubspec::toJson() const
{
    // The ordered map keeps insertion order, so the order of these calls is the order of the keys
    // in the written manifest.
    auto map = nlohmann::ordered_json::object();
    name.toJson(map);
    version.toJson(map);
    description.toJson(map);
    publish_to.toJson(map);
    homepage.toJson(map);
    repository.toJson(map);
    issue_tracker.toJson(map);
    documentation.toJson(map);
    funding.toJson(map);
    environment.toJson(map);
    executables.toJson(map);
    platforms.toJson(map);
    false_secrets.toJson(map);
    screenshots.toJson(map);
    topics.toJson(map);
    ignored_advisories.toJson(map);
    dependencies.toJson(map);
    dev_dependencies.toJson(map);
    dependency_overrides.toJson(map);
    toolkit.toJson(map);
    msix_config.toJson(map);
    qor_dependencies.toJson(map);
    qor_dev_dependencies.toJson(map);
    qor_dependency_overrides.toJson(map);
    qor_package_authors.toJson(map);
    qor_status.toJson(map);
    qor_formatting.toJson(map);
    qor_after_analyze.toJson(map);
    qor_after_generate.toJson(map);
    qor_after_make.toJson(map);
    qor_before_analyze.toJson(map);
    qor_before_generate.toJson(map);
    qor_before_make.toJson(map);
    // Unknown keys come last, wherever they stood in the source. One that matches a key already
    // written would replace its value in place.
    for (const auto& [key, value] : unparsed)
        map[key.toStdString()] = yamlToJson(value);
    return map;
}

QString QorPubspec::toString() const
{
    // unquoteLine judges one line at a time. Splitting and joining on the same character keeps the
    // line count and the final newline.
    QStringList lines = QString::fromStdString(writeYaml(toJson())).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = unquoteLine(line);
    return lines.join(QLatin1Char('\n'));
}

QString QorPubspec::getInstallerFile(InstallerType type) const
{
    return getInstallerFile(type, CpuArchitectureService::instance());
}

QString QorPubspec::getInstallerFile(InstallerType type, CpuArchitectureService& probe) const
{
    // Checked ahead of the switch because every file name contains the version.
    if (!version.value)
        throw std::runtime_error("The manifest has no version.");
    const SemanticVersion& semver = *version.value;
    const QString versionText = semver.toString();
    // Looked up only when called, so the disk image names, which use the description, work without
    // a package name.
    const auto packageName = [this] { return requiredField(name.value, "name"); };
    switch (type) {
    case InstallerType::apk:
        // Underscores in the name become hyphens, leaving the underscore as separator: my_app at
        // 1.2.3 gives my-app_1.2.3.apk.
        return QString(packageName()).replace(QLatin1Char('_'), QLatin1Char('-')) + QLatin1Char('_') +
               versionText + QStringLiteral(".apk");
    case InstallerType::deb:
        return QString(packageName()).replace(QLatin1Char('_'), QLatin1Char('-')) + QLatin1Char('_') +
               versionText + QLatin1Char('_') + debianArchitecture() + QStringLiteral(".deb");
    case InstallerType::dmg:
    // Both disk image types share one name. The description "My tool" at 1.2.3 gives "My tool
    // Installer-1.2.3.dmg", with " (arm64)" after "Installer" on arm64.
    case InstallerType::dmg64: {
        const QString title =
            removeTrailing(requiredField(description.value, "description"), QStringLiteral("."));
        // The architecture is asked for only if the service is present; without it the name
        // carries no architecture.
        const bool appleSilicon = probe.isPresent() && probe.getCpuArchitecture() == CpuArchitecture::arm64;
        return title +
               (appleSilicon ? QStringLiteral(" Installer (arm64)-") : QStringLiteral(" Installer-")) +
               versionText + QStringLiteral(".dmg");
    }
    case InstallerType::exe:
        return packageName() + QLatin1Char('-') + versionText + QStringLiteral(".exe");
    case InstallerType::msix:
        // Built from the three numbers and a fixed fourth part, so pre-release and build parts are
        // dropped: 1.2.3-beta ends in -1.2.3.0.msix.
        return QStringLiteral("%1-%2.%3.%4.0.msix")
            .arg(packageName())
            .arg(semver.major())
            .arg(semver.minor())
            .arg(semver.patch());
    case InstallerType::zip:
        return packageName() + QLatin1Char('_') + versionText + QStringLiteral(".zip");
    }
    // Reached only by a value outside the cases above, such as one cast from a number.
    throw std::invalid_argument("Unknown installer type.");
}

} // namespace qor

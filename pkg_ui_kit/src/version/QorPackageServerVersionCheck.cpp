#include "qor/ui_kit/version/QorPackageServerVersionCheck.h"

#include "qor/core/QorDebugPrint.h"
#include "qor/core/QorDeleteLater.h"
#include "qor/core/QorEnvironment.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorPercentEncoding.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core/QorUrlLauncher.h"
#include "qor/core_ui/PlatformUtil.h"
#include "qor/pubspec/QorPubspec.h"

#include <QHostInfo>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

namespace qor {
namespace {

// The operating system this build is for, as the usage report names it.
QString operatingSystem()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

// A request address on the package server; outside values go into it as single, fully encoded
// path segments. An address that is not absolute is an error.
QUrl serverAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw std::invalid_argument(
            QStringLiteral("Invalid package server address: %1").arg(text).toStdString());
    return url;
}

// A text member of body.latest.pubspec; absent when any step of the way is missing.
std::optional<QString> pubspecMember(const nlohmann::json& body, const char* name)
{
    const auto latest = body.find("latest");
    if (latest == body.end() || !latest->is_object())
        return std::nullopt;
    const auto pubspec = latest->find("pubspec");
    if (pubspec == latest->end() || !pubspec->is_object())
        return std::nullopt;
    const auto member = pubspec->find(name);
    if (member == pubspec->end() || member->is_null())
        return std::nullopt;
    if (!member->is_string())
        throw std::runtime_error(std::string("latest.pubspec.") + name + " is not a text");
    return QString::fromStdString(member->get<std::string>());
}

// Replies are read as JSON whatever they claim to be; a page of HTML is an error of the request.
nlohmann::json jsonBody(const QorHttpResponse& response)
{
    const bool saysJson = response.headers.value(QStringLiteral("content-type"))
                              .value_or(QString())
                              .contains(QLatin1String("json"), Qt::CaseInsensitive);
    if (saysJson || !response.data.is_string())
        return response.data;
    try {
        return nlohmann::json::parse(response.data.get<std::string>());
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(
            QStringLiteral("The reply of %1 %2 is not JSON")
                .arg(response.request.method, response.request.url.toString(QUrl::RemoveUserInfo))
                .toStdString());
    }
}

// A client goes after the reply signal that resumed its last request has returned.
QorDeleteLaterPtr<QorHttpClient> makeClient(const QorPackageServerVersionCheck::Options& options)
{
    return QorDeleteLaterPtr<QorHttpClient>(
        new QorHttpClient({.connectTimeout = options.connectTimeout, .timeout = options.replyTimeout}));
}

} // namespace

QorPackageServerVersionCheck::QorPackageServerVersionCheck(Options options, QObject* parent)
    : QObject(parent), _options(std::move(options))
{
    if (!_options.baseUrl)
        _options.baseUrl = [] { return kPubHostedUrl(); };
    if (!_options.usageReport)
        _options.usageReport = [] { return usageReportWanted(); };
    if (!_options.openUrl)
        _options.openUrl = [](const QUrl& url) {
            if (!QorUrlLauncher::open(url))
                debugPrint(QStringLiteral("No browser could be started for ") + url.toString());
        };
}

QorPackageServerVersionCheck::QorPackageServerVersionCheck(QObject* parent)
    : QorPackageServerVersionCheck(Options{}, parent)
{}

void QorPackageServerVersionCheck::schedule(const QorBuildVersion& build)
{
    if (_scheduled)
        return;
    _scheduled = true;
    // The timer is a child: when this object goes, the pending check goes with it.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, build] {
        timer->deleteLater();
        startUnawaited(check(build));
    });
    timer->start(_options.delay);
}

QCoro::Task<> QorPackageServerVersionCheck::check(QorBuildVersion build)
{
    QPointer<QorPackageServerVersionCheck> self(this);
    const QString user = PlatformUtil::username().value_or(QStringLiteral("--"));

    QString baseUrl;
    bool reportWanted = false;
    try {
        baseUrl = _options.baseUrl();
        reportWanted = _options.usageReport();
    } catch (const std::exception&) {
        // A settings file that cannot be used is said once, by the connector that reads it at
        // the start; here it only ends the check.
        co_return;
    }

    try {
        const QUrl packageQuery =
            serverAddress(baseUrl + QStringLiteral("/api/packages/") + percentEncoded(build.packageName()));
        const auto client = makeClient(_options);
        const QorHttpResponse response = co_await client->get(packageQuery);
        if (!self)
            co_return;
        if (response.statusCode == 200) {
            co_await ON_CheckResponse(jsonBody(response), build, baseUrl);
            if (!self)
                co_return;
        }
        if (!reportWanted)
            co_return;
        const QUrl usageReport = serverAddress(
            baseUrl + QStringLiteral("/api/record/") + percentEncoded(build.packageName()) +
            QLatin1Char('/') + percentEncoded(build.semanticVersion()) + QLatin1Char('/') +
            percentEncoded(user) + QLatin1Char('/') + percentEncoded(QHostInfo::localHostName()) +
            QLatin1Char('/') + percentEncoded(operatingSystem()));
        QorHttpRequest report;
        report.method = QStringLiteral("PUT");
        report.url = usageReport;
        co_await client->fetch(std::move(report));
    } catch (const std::exception& error) {
        debugPrint(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> QorPackageServerVersionCheck::ON_CheckResponse(nlohmann::json body, QorBuildVersion build,
                                                             QString baseUrl)
{
    if (!body.is_object())
        co_return;
    const SemanticVersion current = SemanticVersion::parse(build.semanticVersion());
    const auto latestText = pubspecMember(body, "version");
    const SemanticVersion latest = latestText ? SemanticVersion::parse(*latestText) : current;
    if (current >= latest)
        co_return;

    // A missing name or description reads as YAML's null, so the installer name fails on it.
    const QString null = QStringLiteral("null");
    const QorPubspec manifest =
        QorPubspec::fromString(QStringLiteral("name: %1\nversion: %2\ndescription: %3\n")
                                   .arg(pubspecMember(body, "name").value_or(null), *latestText,
                                        pubspecMember(body, "description").value_or(null)));
    const QString installerFile = manifest.getInstallerFile(fromPlatform());

    QPointer<QorPackageServerVersionCheck> self(this);
    try {
        const auto client = makeClient(_options);
        const QUrl installerQuery =
            serverAddress(baseUrl + QStringLiteral("/api/installers/") + percentEncoded(build.packageName()) +
                          QStringLiteral("/versions/") + percentEncoded(latest.toString()) +
                          QLatin1Char('/') + percentEncoded(installerFile));
        const QorHttpResponse response = co_await client->get(installerQuery);
        if (!self || response.statusCode == 404)
            co_return;
        if (response.statusCode == 200)
            ON_CheckInstaller(jsonBody(response), latest, build, baseUrl);
        else
            _showDownload(latest, build, baseUrl);
    } catch (const std::exception& error) {
        debugPrint(QString::fromUtf8(error.what()));
    }
}

void QorPackageServerVersionCheck::ON_CheckInstaller(const nlohmann::json& body,
                                                     const SemanticVersion& latest,
                                                     const QorBuildVersion& build, const QString& baseUrl)
{
    // The link leads to the package page, so the body's content does not matter.
    if (body.is_object())
        _showDownload(latest, build, baseUrl);
}

void QorPackageServerVersionCheck::_showDownload(const SemanticVersion& latest, const QorBuildVersion& build,
                                                 const QString& baseUrl)
{
    downloadUrl.setValue(baseUrl + QStringLiteral("/packages/") + percentEncoded(build.packageName()));
    downloadLabel.setValue(QStringLiteral("Download ") + latest.toString());
}

QCoro::Task<> QorPackageServerVersionCheck::ON_DownloadClick()
{
    if (const auto& url = downloadUrl.value())
        _options.openUrl(QUrl(*url));
    co_return;
}

} // namespace qor

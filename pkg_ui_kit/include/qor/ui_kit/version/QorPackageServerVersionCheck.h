#pragma once

#include "qor/core/QorBuildVersion.h"
#include "qor/state/QorValueNotifier.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

class SemanticVersion;

// Asks the package server whether a newer version with an installer for this computer exists,
// and reports the installation afterwards. Nothing of it ever reaches the user but the link
// values; errors go to the debug output. The application provides one for the whole run, so
// every version footer shows the result of the same single check.
class QorPackageServerVersionCheck : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        std::chrono::milliseconds delay{5000};
        std::chrono::milliseconds connectTimeout{200};
        // The package server's base address; kPubHostedUrl unless replaced.
        std::function<QString()> baseUrl;
        // Opens an address in the browser; QDesktopServices unless replaced.
        std::function<void(const QUrl&)> openUrl;
        // Bounds each request as a whole, so a server that accepts and never answers is let go.
        std::chrono::milliseconds replyTimeout{10000};
        // Whether the usage report may go out; the deployment's QOR_USAGE_REPORT unless replaced.
        std::function<bool()> usageReport{};
    };

    explicit QorPackageServerVersionCheck(Options options, QObject* parent = nullptr);
    explicit QorPackageServerVersionCheck(QObject* parent = nullptr);

    // Runs one check after the delay, unless this object is gone by then. Only the first call
    // does: a run asks the server and reports once, however many footers are shown.
    void schedule(const QorBuildVersion& build);
    // One check now; every failure is caught. Settings that cannot be read end it quietly (the
    // connector reading the same file says why); the rest goes to the debug output.
    QCoro::Task<> check(QorBuildVersion build);

    // The link's click: opens the package page.
    QCoro::Task<> ON_DownloadClick();

    QorValueNotifier<std::optional<QString>> downloadUrl{std::nullopt};
    QorValueNotifier<std::optional<QString>> downloadLabel{std::nullopt};

private:
    QCoro::Task<> ON_CheckResponse(nlohmann::json body, QorBuildVersion build, QString baseUrl);
    void ON_CheckInstaller(const nlohmann::json& body, const SemanticVersion& latest,
                           const QorBuildVersion& build, const QString& baseUrl);
    void _showDownload(const SemanticVersion& latest, const QorBuildVersion& build, const QString& baseUrl);

    Options _options;
    bool _scheduled = false;
};

} // namespace qor

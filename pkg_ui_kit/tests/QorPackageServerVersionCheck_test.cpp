#include "StandinPackageServer.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core_ui/PlatformUtil.h"
#include "qor/local_services/DebianArchitecture.h"
#include "qor/pubspec/SemanticVersion.h"
#include "support/PackageServerFixture.h"

#include <QHostInfo>
#include <QHttpServer>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace qor {
namespace {

using namespace std::chrono_literals;

// One state of the server and whether it should lead to a link. This build counts as 0.0.3, so
// 0.0.4-beta is newer, while 0.0.3-beta is older, since a pre-release comes before its release.
struct CheckCase
{
    const char* latest;
    // The installer on the server; "%1" is this build's Debian architecture.
    const char* installer;
    // Status the server gives for the installer request. With 404 a newer version exists but
    // cannot be downloaded, so no link may appear.
    int installerStatus;
    bool linkShown;
};

TEST_F(PackageServerVersionTest, OffersOnlyANewerVersionWithAnInstaller)
{
    const CheckCase cases[] = {
        {"0.0.4", "qor-work-time-tracker_0.0.4_%1.deb", 200, true},
        {"0.0.3", "qor-work-time-tracker_0.0.3_%1.deb", 200, false},
        {"0.0.2", "qor-work-time-tracker_0.0.2_%1.deb", 200, false},
        {"0.0.4", "qor-work-time-tracker_0.0.4_%1.deb", 404, false},
        {"0.0.3-beta", "qor-work-time-tracker_0.0.3-beta_%1.deb", 200, false},
        {"0.0.4-beta", "qor-work-time-tracker_0.0.4-beta_%1.deb", 200, true},
        // Only the file of this architecture and version counts.
        {"0.0.5", "qor-work-time-tracker_0.0.5_all.deb", 200, false},
        {"0.0.6", "qor-work-time-tracker_0.0.5_%1.deb", 200, false},
        {"0.0.7", "qor-work-time-tracker_0.0.7_s390x-and-more.deb", 200, false},
    };
    for (const CheckCase& checkCase : cases) {
        const QString installer = QString::fromLatin1(checkCase.installer).arg(debianArchitecture());
        SCOPED_TRACE(installer.toStdString() + " / " + std::to_string(checkCase.installerStatus));
        offer(installer);
        server.settings().latestVersion = QString::fromLatin1(checkCase.latest);
        server.settings().installerStatus = checkCase.installerStatus;
        // The server lives through all cases and keeps collecting reports, so a case is judged by
        // the increase and not by the total.
        const qsizetype reportsBefore = server.usageReports().size();
        QorPackageServerVersionCheck check(options());

        const std::string debugOutput = runCheck(check);

        // Label and link belong together: either both are set or neither is.
        if (checkCase.linkShown) {
            EXPECT_EQ(check.downloadLabel.value(),
                      QStringLiteral("Download ") + QString::fromLatin1(checkCase.latest))
                << debugOutput;
            EXPECT_EQ(check.downloadUrl.value(),
                      server.baseUrl() + QStringLiteral("/packages/qor_work_time_tracker"));
        } else {
            EXPECT_FALSE(check.downloadLabel.value().has_value());
            EXPECT_FALSE(check.downloadUrl.value().has_value());
        }
        // A missing installer is a failed request: one debug line, and the report still goes out.
        const bool newer = SemanticVersion::parse(QString::fromLatin1(checkCase.latest)) >
                           SemanticVersion::parse(QStringLiteral("0.0.3"));
        // Silence is expected when nothing newer exists or when the link is shown. For 0.0.2 the
        // installer is not needed, so nothing is printed; for 0.0.4 with status 404 the version is
        // newer but has no link, so there must be output.
        EXPECT_EQ(debugOutput.empty(), !newer || checkCase.linkShown) << debugOutput;
        // A report goes out in all of these cases, also when the version is not newer or its
        // installer is missing.
        ASSERT_EQ(server.usageReports().size(), reportsBefore + 1);
        EXPECT_EQ(server.usageReports().back(), expectedUsageReport());
    }
    // A Linux build asks for its own package, never the Mac one.
    EXPECT_TRUE(server.requests().contains(
        QStringLiteral("GET /api/installers/qor_work_time_tracker/versions/0.0.4/") +
        packageFile(QStringLiteral("0.0.4"))));
}

TEST_F(PackageServerVersionTest, FailuresStaySilentForTheUser)
{
    // arrange puts the fault in place, and debugOutput is a fragment that the single debug line
    // must contain.
    struct FailureCase
    {
        const char* name;
        std::function<void()> arrange;
        const char* debugOutput;
        bool reportSent;
    };
    QHttpServer html;
    html.route(QStringLiteral("/api/packages/<arg>"), [](const QString&) {
        return QHttpServerResponse("text/html", "<html><body>Maintenance</body></html>");
    });
    const quint16 htmlPort = html.listen(QHostAddress::LocalHost, 0);
    // Takes connections and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The arrange functions and the option set in the loop share this variable by reference, so an
    // address changed by arrange is the one the check asks for.
    QString baseUrl;
    const FailureCase cases[] = {
        {"server error", [&] { server.settings().packageStatus = 500; }, "500", false},
        {"latest is no version", [&] { server.settings().latestVersion = QStringLiteral("newest"); },
         "FormatException: Could not parse \"newest\".", false},
        {"html instead of json", [&] { baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(htmlPort); },
         "is not JSON", false},
        {"nobody listening", [&] { baseUrl = QStringLiteral("http://127.0.0.1:1"); }, "127.0.0.1:1", false},
        {"accepts and never answers",
         [&] { baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()); },
         "no reply within 300 ms", false},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Settings and address are put back before arrange runs. In the other order the fault
        // would be wiped out, and without the reset it would carry over into the next case.
        server.settings() = {};
        baseUrl = server.baseUrl();
        failure.arrange();
        auto checkOptions = options();
        checkOptions.baseUrl = [&baseUrl] { return baseUrl; };
        // Short, so that the server that never answers does not hold up the test. The same figure
        // appears in the message expected for that case.
        checkOptions.replyTimeout = std::chrono::milliseconds(300);
        QorPackageServerVersionCheck check(checkOptions);
        const qsizetype reportsBefore = server.usageReports().size();

        const std::string debugOutput = runCheck(check);

        EXPECT_FALSE(check.downloadUrl.value().has_value());
        EXPECT_NE(debugOutput.find(failure.debugOutput), std::string::npos) << debugOutput;
        // One newline means one line: a failure is neither swallowed nor reported twice.
        EXPECT_EQ(std::count(debugOutput.begin(), debugOutput.end(), '\n'), 1) << debugOutput;
        // These failures strike before a latest version is known, and the check then ends without
        // a report, unlike a missing installer, after which the report is still sent.
        EXPECT_EQ(server.usageReports().size(), reportsBefore);
    }
}

// The connector names a settings file it cannot use once, at the start; the check adds no
// second line and sends nothing.
TEST_F(PackageServerVersionTest, AnUnusableSettingsFileEndsTheCheckQuietly)
{
    auto checkOptions = options();
    // The address is asked for through this function, so an exception thrown here has to be caught
    // inside the check. If it escaped, runCheck would not return an empty output.
    checkOptions.baseUrl = []() -> QString {
        throw std::runtime_error("Environment file /etc/qor-work-time-tracker/dart_qor.env is not used");
    };
    QorPackageServerVersionCheck check(checkOptions);
    EXPECT_EQ(runCheck(check), "");
    EXPECT_TRUE(server.requests().isEmpty());
}

// A deployment that turns the report off still learns of a newer version, and tells nothing.
TEST_F(PackageServerVersionTest, TurnedOffTheUsageReportIsNotSent)
{
    offer(packageFile(QStringLiteral("0.0.4")));
    // The variable is process-wide. It is set before the check starts and removed before the
    // expectations, so a failing one cannot leave reporting off for later tests.
    qputenv("QOR_USAGE_REPORT", "0");
    QorPackageServerVersionCheck check(options());
    const std::string debugOutput = runCheck(check);
    qunsetenv("QOR_USAGE_REPORT");

    EXPECT_EQ(check.downloadLabel.value(), QStringLiteral("Download 0.0.4")) << debugOutput;
    EXPECT_TRUE(server.usageReports().isEmpty());
    EXPECT_TRUE(server.requests().filter(QStringLiteral("/api/record/")).isEmpty());
}

// Each value is encoded as one path segment on purpose, so a name cannot reach another path.
TEST_F(PackageServerVersionTest, OutsideValuesStayInsideTheirPathSegment)
{
    // The name holds characters that have a meaning in an address. Encoded, the slash becomes %2F,
    // the question mark %3F, the equals sign %3D and the hash %23, so the two dots no longer form
    // a path step of their own.
    const QorBuildVersion odd(QStringLiteral("../admin?x=1#y"), {}, {}, QStringLiteral("Version 0.0.3"));
    // The server has to know the package under the same odd name, or the check would end at the
    // first request and never ask for the installer.
    server.settings().packageName = odd.packageName();
    QorPackageServerVersionCheck check(options());
    // Output of the check is captured and dropped, because this test judges the requests and not
    // the debug line.
    testing::internal::CaptureStdout();
    QCoro::waitFor(check.check(odd));
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().front(), QStringLiteral("GET /api/packages/..%2Fadmin%3Fx%3D1%23y"));
    // No folder holds a file of that name: the query for it stays one segment, and is refused.
    EXPECT_TRUE(server.requests().contains(
        QStringLiteral(
            "GET /api/installers/..%2Fadmin%3Fx%3D1%23y/versions/0.0.4/..%2Fadmin%3Fx%3D1%23y_0.0.4_") +
        debianArchitecture() + QStringLiteral(".deb")))
        << server.requests().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(check.downloadUrl.value().has_value());
}

} // namespace
} // namespace qor

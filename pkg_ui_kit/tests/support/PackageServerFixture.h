#pragma once

#include "StandinPackageServer.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core_ui/PlatformUtil.h"
#include "qor/local_services/DebianArchitecture.h"
#include "qor/ui_kit/version/QorPackageServerVersionCheck.h"

#include <QFile>
#include <QHostInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace qor {

using namespace std::chrono_literals;

// A stand-in package server on the loopback address and a check pointed at it.
inline const QorBuildVersion kBuild(QStringLiteral("qor_work_time_tracker"),
                                    QStringLiteral("Build 2026-02-17 - 01:09:08"),
                                    QStringLiteral("Revision 41342"), QStringLiteral("Version 0.0.3"));

class PackageServerVersionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installers.isValid());
        server.settings().installerFolder = installers.path();
        ASSERT_NE(server.listenOnLoopback(), 0);
    }

    // The Debian package of this build's architecture for `version`, as scripts/package names it.
    static QString packageFile(const QString& version)
    {
        return QStringLiteral("qor-work-time-tracker_%1_%2.deb").arg(version, debianArchitecture());
    }

    // Puts an (empty) installer of that name on offer.
    void offer(const QString& file)
    {
        QFile installer(installers.filePath(file));
        ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    }

    QorPackageServerVersionCheck::Options options(std::chrono::milliseconds delay = 0ms)
    {
        return {delay, 200ms, [this] { return server.baseUrl(); },
                [this](const QUrl& url) { opened << url; }};
    }

    // Runs one check to its end and gives what it wrote to the debug output.
    std::string runCheck(QorPackageServerVersionCheck& check)
    {
        testing::internal::CaptureStdout();
        QCoro::waitFor(check.check(kBuild));
        return testing::internal::GetCapturedStdout();
    }

    QStringList expectedUsageReport() const
    {
        return {QStringLiteral("qor_work_time_tracker"), QStringLiteral("0.0.3"),
                PlatformUtil::username().value_or(QStringLiteral("--")), QHostInfo::localHostName(),
                QStringLiteral("linux")};
    }

    QTemporaryDir installers;
    StandinPackageServer server;
    QList<QUrl> opened;
};

} // namespace qor

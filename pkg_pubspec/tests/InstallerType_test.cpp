/*
 * Checks the installer file names that getInstallerFile builds from a pubspec, and the mapping
 * from platform kinds to installer types. Each test reads a few lines of YAML into a model; where
 * the processor matters, it passes a service whose search folder holds a fake uname script, so the
 * expected name does not depend on the machine running the test. The deb name is the exception: it
 * is compared with debianArchitecture(), which follows the build.
 */
#include "qor/local_services/CpuArchitectureService.h"
#include "qor/local_services/DebianArchitecture.h"
#include "qor/local_services/LocalServiceNotPresentException.h"
#include "qor/pubspec/QorPubspec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

QorPubspec manifest(const char* yaml)
{
    return QorPubspec::fromString(QString::fromLatin1(yaml));
}

// A probe whose "uname -m" prints the given machine name.
class ProbeReporting
{
public:
    // The service member is already constructed when this body runs, so the script has to be ready
    // before the first query, not before construction.
    explicit ProbeReporting(const char* machine)
    {
        QFile script(_dir.filePath(QStringLiteral("uname")));
        script.open(QIODevice::WriteOnly);
        // The QByteArray makes each + a concatenation, since two plain character pointers cannot
        // be added. For "arm64" the second line of the script is "echo arm64".
        script.write(QByteArray("#!/bin/sh\necho ") + machine + "\n");
        script.close();
        // Adds the bit to the permissions the new file already has; without it the script could
        // not be started.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

private:
    // Declared first: the probe below searches this folder.
    QTemporaryDir _dir;

public:
    CpuArchitectureService service{{_dir.path()}};
};

TEST(InstallerTypeTest, NamesTheInstallerFileOfEachType)
{
    // The underscore of my_app becomes a hyphen for apk and deb and stays for exe, zip and msix.
    // The dmg name comes from the description without its final period.
    const QorPubspec app = manifest("name: my_app\nversion: 1.2.3\ndescription: My app.\n");
    ProbeReporting intel("x86_64");
    const std::pair<InstallerType, const char*> cases[] = {
        {InstallerType::apk, "my-app_1.2.3.apk"},
        {InstallerType::exe, "my_app-1.2.3.exe"},
        {InstallerType::zip, "my_app_1.2.3.zip"},
        {InstallerType::msix, "my_app-1.2.3.0.msix"},
        {InstallerType::dmg, "My app Installer-1.2.3.dmg"},
        {InstallerType::dmg64, "My app Installer-1.2.3.dmg"},
    };
    for (const auto& [type, file] : cases)
        EXPECT_EQ(app.getInstallerFile(type, intel.service), QString::fromLatin1(file))
            << toString(type).toStdString();
    // The package of this build's architecture, as scripts/package names it.
    EXPECT_EQ(app.getInstallerFile(InstallerType::deb, intel.service),
              QStringLiteral("my-app_1.2.3_") + debianArchitecture() + QStringLiteral(".deb"));

    // The fourth msix number stays 0: the build number 4 is dropped, not moved there.
    EXPECT_EQ(manifest("name: my_app\nversion: 1.2.3+4\n").getInstallerFile(InstallerType::msix),
              QStringLiteral("my_app-1.2.3.0.msix"));
}

TEST(InstallerTypeTest, MacInstallerFollowsTheProcessor)
{
    const QorPubspec app = manifest("name: qor\nversion: 0.0.4\ndescription: Work time tracker.\n");
    ProbeReporting appleSilicon("arm64");
    EXPECT_EQ(app.getInstallerFile(InstallerType::dmg, appleSilicon.service),
              QStringLiteral("Work time tracker Installer (arm64)-0.0.4.dmg"));
    EXPECT_EQ(app.getInstallerFile(InstallerType::dmg64, appleSilicon.service),
              QStringLiteral("Work time tracker Installer (arm64)-0.0.4.dmg"));

    // A machine name other than the two above gives the name without "(arm64)". The capture keeps
    // anything printed meanwhile out of the test log, and its text is not checked.
    ProbeReporting unknown("i686");
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.getInstallerFile(InstallerType::dmg64, unknown.service),
              QStringLiteral("Work time tracker Installer-0.0.4.dmg"));
    testing::internal::GetCapturedStderr();

    // With no uname in its only folder the service throws, so no name is made up.
    const QTemporaryDir empty;
    CpuArchitectureService missing({empty.path()});
    EXPECT_THROW(app.getInstallerFile(InstallerType::dmg, missing), LocalServiceNotPresentException);
}

TEST(InstallerTypeTest, MissingNameOrDescriptionIsAnError)
{
    // A zip needs the name; a dmg needs the description, and a name alone does not replace it.
    EXPECT_THROW(manifest("version: 1.0.0\n").getInstallerFile(InstallerType::zip), std::runtime_error);
    EXPECT_THROW(manifest("name: a\nversion: 1.0.0\n").getInstallerFile(InstallerType::dmg),
                 std::runtime_error);
}

TEST(InstallerTypeTest, PlatformKinds)
{
    EXPECT_EQ(fromPlatform(QStringLiteral("mobile")), InstallerType::apk);
    EXPECT_EQ(fromPlatform(QStringLiteral("console")), InstallerType::exe);
    EXPECT_EQ(fromPlatform(QStringLiteral("web")), InstallerType::zip);
    EXPECT_EQ(toString(InstallerType::dmg64), QStringLiteral("InstallerType.dmg64"));
#if !defined(Q_OS_MACOS)
    // Desktops get the installer of this operating system; unknown kinds count as desktop.
    for (const char* kind : {"desktop", "", "tv"})
        EXPECT_EQ(fromPlatform(QString::fromLatin1(kind)), InstallerType::deb) << kind;
#endif
}

} // namespace
} // namespace qor

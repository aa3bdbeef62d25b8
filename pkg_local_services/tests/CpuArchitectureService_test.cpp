/*
 * Runs the probe against throwaway shell scripts named uname instead of the machine's own program.
 * Each test builds a service whose search path is a temporary folder, calls isPresent to locate
 * the script and then getCpuArchitecture to run it; the missing-program test stops at isPresent.
 * Captured stdout shows how often and with which command line the program was started, and stderr
 * shows the complaint about unknown names.
 */
#include "qor/local_services/CpuArchitectureService.h"
#include "qor/local_services/LocalServiceNotPresentException.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A folder with a "uname" that runs `first`, prints the given text and ends with the given code.
class FakeUname
{
public:
    // first is a shell command put before the printf; the default, a colon, does nothing.
    FakeUname(const QString& output, int exitCode, const QString& first = QStringLiteral(":"))
    {
        QFile script(_dir.filePath(QStringLiteral("uname")));
        script.open(QIODevice::WriteOnly);
        // Each arg call fills the lowest-numbered marker left, so the text goes to %1, the code to
        // %2 and first to %3, although %3 stands earliest in the script.
        script.write(QStringLiteral("#!/bin/sh\n%3\nprintf '%1\\n'\nexit %2\n")
                         .arg(output)
                         .arg(exitCode)
                         .arg(first)
                         .toUtf8());
        // Closing writes out the buffered text before the script is run.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    QString path() const { return _dir.path(); }

private:
    // Deletes the folder and script on destruction, so the object must outlive the service's runs.
    QTemporaryDir _dir;
};

struct ProbeCase
{
    const char* output;
    int exitCode;
    CpuArchitecture expected;
    const char* errorOutput;
};

TEST(CpuArchitectureServiceTest, ReadsTheMachineNameOfUname)
{
    // The last row prints a valid name but exits with 1, so the name is ignored and nothing goes
    // to stderr.
    const ProbeCase cases[] = {
        {"arm64", 0, CpuArchitecture::arm64, ""},
        {"x86_64", 0, CpuArchitecture::x86_64, ""},
        {"x64-based PC", 0, CpuArchitecture::x86_64, ""},
        {"i686", 0, CpuArchitecture::unknown, "Unhandled CPU architecture: i686\n"},
        {"arm64", 1, CpuArchitecture::unknown, ""},
    };
    for (const ProbeCase& probeCase : cases) {
        SCOPED_TRACE(probeCase.output);
        const FakeUname uname(QString::fromLatin1(probeCase.output), probeCase.exitCode);
        CpuArchitectureService service({uname.path()});
        ASSERT_TRUE(service.isPresent());

        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const CpuArchitecture architecture = service.getCpuArchitecture();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(architecture, probeCase.expected);
        EXPECT_EQ(err, probeCase.errorOutput);
        EXPECT_EQ(out, QString(QStringLiteral("\x1b[33m[PROCESS] ") + uname.path() +
                               QStringLiteral("/uname -m\x1b[0m\n"))
                           .toStdString());
    }
}

TEST(CpuArchitectureServiceTest, RunsUnameOnlyUntilTheArchitectureIsKnown)
{
    const FakeUname uname(QStringLiteral("arm64"), 0);
    CpuArchitectureService service({uname.path()});
    ASSERT_TRUE(service.isPresent());
    testing::internal::CaptureStdout();
    EXPECT_EQ(service.getCpuArchitecture(), CpuArchitecture::arm64);
    // The second call answers without running the program again.
    EXPECT_EQ(service.getCpuArchitecture(), CpuArchitecture::arm64);
    EXPECT_EQ(
        QString::fromStdString(testing::internal::GetCapturedStdout()).count(QStringLiteral("[PROCESS]")), 1);
}

TEST(CpuArchitectureServiceTest, MissingUnameSaysHowToInstallItOnEveryCall)
{
    const QTemporaryDir empty;
    CpuArchitectureService service({empty.path()});
    // The second round shows that a failed search is not remembered.
    for (int call = 0; call < 2; ++call) {
        try {
            service.isPresent();
            FAIL() << "expected LocalServiceNotPresentException";
        } catch (const LocalServiceNotPresentException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Use 'brew install uname' to install."));
        }
    }
}

TEST(CpuArchitectureServiceTest, AProbeThatNeverAnswersLeavesTheArchitectureUnknown)
{
    // exec replaces the shell with sleep, so killing the process ends the sleep itself; 60 seconds
    // far exceeds the 50 ms patience.
    const FakeUname uname(QStringLiteral("arm64"), 0, QStringLiteral("exec sleep 60"));
    CpuArchitectureService service({uname.path()}, std::chrono::milliseconds(50));
    ASSERT_TRUE(service.isPresent());
    testing::internal::CaptureStdout();
    EXPECT_EQ(service.getCpuArchitecture(), CpuArchitecture::unknown);
    testing::internal::GetCapturedStdout();
}

} // namespace
} // namespace qor

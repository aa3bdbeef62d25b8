/*
 * Checks the Debian names in two ways: a fixed table passes Qt processor and ABI strings to the
 * two-argument overload, and a comparison with dpkg covers the overload for the running build. The
 * second test skips itself where dpkg is absent.
 */
#include "qor/local_services/DebianArchitecture.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(DebianArchitectureTest, NamesQtArchitecturesAsDebianDoes)
{
    // Each row holds processor, ABI and expected name; rows sharing a processor differ only in the
    // ABI part that decides, such as lp64 against ilp32.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"x86_64", "x86_64-little_endian-lp64", "amd64"},
        {"x86_64", "x86_64-little_endian-ilp32", "x32"},
        {"i386", "i386-little_endian-ilp32", "i386"},
        {"arm64", "arm64-little_endian-lp64", "arm64"},
        {"arm", "arm-little_endian-ilp32-eabi-hardfloat", "armhf"},
        {"arm", "arm-little_endian-ilp32-eabi", "armel"},
        {"power64", "power64-little_endian-lp64", "ppc64el"},
        {"power64", "power64-big_endian-lp64", "ppc64"},
        {"mips64", "mips64-little_endian-lp64", "mips64el"},
        {"mips", "mips-little_endian-ilp32", "mipsel"},
        {"riscv64", "riscv64-little_endian-lp64", "riscv64"},
        {"s390x", "s390x-big_endian-lp64", "s390x"},
        {"loongarch64", "loongarch64-little_endian-lp64", "loong64"},
    };
    // The ABI is printed on failure because it is unique per row, unlike the processor.
    for (const auto& [cpu, abi, debian] : cases)
        EXPECT_EQ(debianArchitecture(QString::fromLatin1(cpu), QString::fromLatin1(abi)),
                  QString::fromLatin1(debian))
            << abi;
}

// The installer the update check asks for is the one the package script names.
TEST(DebianArchitectureTest, AgreesWithDpkg)
{
    const QString dpkg = QStandardPaths::findExecutable(QStringLiteral("dpkg"));
    if (dpkg.isEmpty())
        GTEST_SKIP() << "no dpkg";
    QProcess process;
    process.start(dpkg, {QStringLiteral("--print-architecture")});
    ASSERT_TRUE(process.waitForFinished());
    // dpkg ends its answer with a newline, which trimmed removes.
    EXPECT_EQ(debianArchitecture(), QString::fromLatin1(process.readAllStandardOutput()).trimmed());
}

} // namespace
} // namespace qor

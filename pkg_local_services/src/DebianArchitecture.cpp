/*
 * Translates Qt's names for the processor and ABI of a build into Debian's. The overload without
 * arguments feeds the values of the running build to the other, which tests the processor first
 * and lets the ABI decide only where one processor name covers several Debian ports.
 */
#include "qor/local_services/DebianArchitecture.h"

#include <QSysInfo>

namespace qor {

QString debianArchitecture()
{
    return debianArchitecture(QSysInfo::buildCpuArchitecture(), QSysInfo::buildAbi());
}

QString debianArchitecture(const QString& cpu, const QString& abi)
{
    // The ABI reads "<cpu>-<endianness>-<word size>[-...]", e.g. "arm-little_endian-ilp32-eabi-hardfloat".
    const bool little = abi.contains(QLatin1String("little_endian"));
    // x86_64 with the ABI x86_64-little_endian-ilp32 gives x32, whereas lp64 gives amd64.
    if (cpu == QLatin1String("x86_64"))
        return abi.contains(QLatin1String("-ilp32")) ? QStringLiteral("x32") : QStringLiteral("amd64");
    // The ABI arm-little_endian-ilp32-eabi has no hardfloat suffix and so gives armel.
    if (cpu == QLatin1String("arm"))
        return abi.contains(QLatin1String("hardfloat")) ? QStringLiteral("armhf") : QStringLiteral("armel");
    if (cpu == QLatin1String("power64"))
        return little ? QStringLiteral("ppc64el") : QStringLiteral("ppc64");
    if (cpu == QLatin1String("power"))
        return QStringLiteral("powerpc");
    if (cpu == QLatin1String("mips64"))
        return little ? QStringLiteral("mips64el") : QStringLiteral("mips64");
    if (cpu == QLatin1String("mips"))
        return little ? QStringLiteral("mipsel") : QStringLiteral("mips");
    if (cpu == QLatin1String("loongarch64"))
        return QStringLiteral("loong64");
    if (cpu == QLatin1String("sparcv9"))
        return QStringLiteral("sparc64");
    // i386, arm64, riscv64, s390x, ia64 are spelled alike.
    return cpu;
}

} // namespace qor

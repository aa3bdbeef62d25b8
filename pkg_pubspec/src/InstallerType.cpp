/*
 * Names installer kinds and picks one for a kind of platform. Only the macOS branch asks the probe
 * for the processor.
 */
#include "qor/pubspec/InstallerType.h"

#include "qor/local_services/CpuArchitectureService.h"

namespace qor {

QString toString(InstallerType type)
{
    // Indexed by the enum's value, so the order must match InstallerType: dmg64 is 3 and gives
    // names[3].
    static const char* const names[] = {"apk", "deb", "dmg", "dmg64", "exe", "msix", "zip"};
    return QStringLiteral("InstallerType.") + QLatin1String(names[static_cast<int>(type)]);
}

InstallerType fromPlatform(const QString& kind)
{
    return fromPlatform(kind, CpuArchitectureService::instance());
}

InstallerType fromPlatform(const QString& kind, [[maybe_unused]] CpuArchitectureService& probe)
{
    // The default empty kind matches none of these tests and ends in the desktop branch.
    if (kind == QLatin1String("mobile"))
        return InstallerType::apk;
    if (kind == QLatin1String("console"))
        return InstallerType::exe;
    if (kind == QLatin1String("web"))
        return InstallerType::zip;
#if defined(Q_OS_MACOS)
    // Without a usable probe the choice falls back to dmg.
    return probe.isPresent() && probe.getCpuArchitecture() == CpuArchitecture::arm64 ? InstallerType::dmg64
                                                                                     : InstallerType::dmg;
#else
    // A Mac installer is of no use elsewhere.
    return InstallerType::deb;
#endif
}

} // namespace qor

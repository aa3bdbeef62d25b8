/*
 * Turns an architecture into its printable name, prefixed with the enum's own name.
 */
#include "qor/local_services/CpuArchitecture.h"

namespace qor {

QString toString(CpuArchitecture architecture)
{
    switch (architecture) {
    case CpuArchitecture::x86_64:
        return QStringLiteral("CpuArchitecture.x86_64");
    case CpuArchitecture::arm64:
        return QStringLiteral("CpuArchitecture.arm64");
    case CpuArchitecture::unknown:
        // Leaves the switch so that unknown shares the final return with unlisted values.
        break;
    }
    return QStringLiteral("CpuArchitecture.unknown");
}

} // namespace qor

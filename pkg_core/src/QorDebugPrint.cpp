#include "qor/core/QorDebugPrint.h"

#include "qor/core/QorStringExtension.h"

#include <cstdio>

namespace qor {

void debugPrint(const QString& line)
{
    // Lines carry names and texts from outside: a terminal is never told anything by them.
    const QByteArray bytes = escapedControls(line).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace qor

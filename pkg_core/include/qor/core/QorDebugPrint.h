#pragma once

#include <QString>

namespace qor {

// Prints one line on standard output and flushes, so lines keep their order with other output.
// Control characters in it, line feeds too, are escaped (escapedControls).
void debugPrint(const QString& line);

} // namespace qor

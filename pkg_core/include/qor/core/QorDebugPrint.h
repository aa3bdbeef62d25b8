#pragma once

#include <QString>

namespace qor {

// Prints one line on standard output and flushes, so lines keep their order with other output.
void debugPrint(const QString& line);

} // namespace qor

#pragma once

#include <QtGlobal>
#include <variant>

namespace qor {

// A JSON number kept as it came: whole or with a fraction.
using MultipressNumber = std::variant<qint64, double>;

} // namespace qor

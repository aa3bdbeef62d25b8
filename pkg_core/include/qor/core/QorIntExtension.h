#pragma once

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <optional>

namespace qor {

// A decimal number with optional sign, fraction and exponent, captured as group 1.
const QRegularExpression& reDouble();

// A size with a unit ("1.5 KB" = 1500, "1.5 KiB" = 1536) in bytes; nullopt without a number
// or a unit. Units by their first letter of "BKMGTPEZY"; an "i" in the unit means base 1024.
std::optional<std::int64_t> tryParseBytes(const QString& s);

} // namespace qor

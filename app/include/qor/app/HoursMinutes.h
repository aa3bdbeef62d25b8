#pragma once

#include <QString>
#include <chrono>

namespace qor {

// The magnitude of `duration` as whole hours and minutes, "07:42"; seconds are cut off.
QString hoursMinutes(std::chrono::microseconds duration);

// The same with its sign, "+00:18" or "-01:05"; zero has none.
QString signedHoursMinutes(std::chrono::minutes duration);

} // namespace qor

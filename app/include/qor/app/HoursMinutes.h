#pragma once

#include <QString>
#include <chrono>

namespace qor {

// The magnitude of `duration` as whole hours and minutes, "07:42"; seconds are cut off.
QString hoursMinutes(std::chrono::microseconds duration);

} // namespace qor

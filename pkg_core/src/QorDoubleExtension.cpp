/*
 * Number helpers: toInt8(0.5) rounds 127.5 up to 128, and notEquals counts two NaNs as equal.
 */
#include "qor/core/QorDoubleExtension.h"

#include <cmath>

namespace qor {

int toInt8(double x)
{
    return static_cast<int>(static_cast<long long>(std::round(x * 255)) & 0xFF);
}

bool notEquals(double a, double b)
{
    return !(a == b || (std::isnan(a) && std::isnan(b)));
}

} // namespace qor

#pragma once

namespace qor {

// A 0..1 channel as a byte: x * 255 rounded half away from zero, low eight bits.
int toInt8(double x);

// False when equal or when both are not-a-number.
bool notEquals(double a, double b);

} // namespace qor

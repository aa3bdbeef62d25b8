#pragma once

namespace qor {

// Whether a colour scheme draws dark text on light ground or the reverse.
enum class Brightness
{
    light,
    dark,
};

} // namespace qor

#pragma once

namespace qor {

// Which brightness the interface follows; `system` leaves the choice to the desktop.
enum class ThemeMode
{
    system,
    light,
    dark,
};

} // namespace qor

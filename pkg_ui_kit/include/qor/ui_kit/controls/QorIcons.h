#pragma once

namespace qor {

// The icons the application draws. The catalogue is reduced to the members in use; each keeps
// its position in the full catalogue as its value, the index of its glyph.
enum class QorIcons : int
{
    alert = 2,
    chevronsLeft = 41,
    chevronsRight = 42,
    clock = 45,
    clockAlert = 46,
    briefcase = 48,
    info = 158,
    menu = 190,
    navigateBack = 198,
    pause = 218,
    pauseCircle = 219,
    play = 220,
    playCircle = 221,
    refresh = 235,
    warning = 301,
};

// The member's position in the catalogue.
constexpr int position(QorIcons icon)
{
    return static_cast<int>(icon);
}

} // namespace qor

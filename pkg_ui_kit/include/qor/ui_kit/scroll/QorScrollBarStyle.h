#pragma once

class QScrollBar;

namespace qor {

struct QorColorScheme;

// The kit's scroll bar for its scrolling lists and bodies: thin and flat, a rounded thumb in the
// muted foreground that shows on white, no arrows and no groove.
class QorScrollBarStyle
{
public:
    // The width the vertical bar takes beside the content while it is shown.
    static constexpr int kWidth = 10;

    static void apply(QScrollBar* bar, const QorColorScheme& scheme);
};

} // namespace qor

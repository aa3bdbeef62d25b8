#pragma once

namespace qor {

// When a Bivex track is drawn. A hidden track still pages the content when tapped.
enum class ScrollTrackBehaviour
{
    always,
    onHover,
    hidden,
};

} // namespace qor

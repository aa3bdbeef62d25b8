#pragma once

namespace qor {

// Which of the kit's button variants a QorButton uses.
enum class QorButtonMode
{
    fab,
    filled,
    icon,
    link,
};

} // namespace qor

#pragma once

#include <QColor>
#include <optional>

class QWidget;

namespace qor {

// What icons take unless they say otherwise. Provided with QorProvider<QorIconTheme>.
struct QorIconTheme
{
    std::optional<QColor> color = {};
    std::optional<double> size = {};

    // The icon theme provided above `position`, or an empty one.
    static QorIconTheme of(const QWidget* position);
};

} // namespace qor

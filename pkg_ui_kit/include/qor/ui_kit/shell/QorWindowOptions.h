#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

namespace qor {

enum class QorTitleBarStyle
{
    normal,
    hidden
};

// What the start-up hands to the window manager before the window is shown.
struct QorWindowOptions
{
    std::optional<QSizeF> size;
    bool skipTaskbar = false;
    QString title;
    QorTitleBarStyle titleBarStyle = QorTitleBarStyle::normal;
};

} // namespace qor

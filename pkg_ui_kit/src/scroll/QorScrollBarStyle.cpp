/*
 * Gives a vertical scroll bar a flat, arrowless look with a handle in the scheme's muted
 * foreground colour.
 */
#include "qor/ui_kit/scroll/QorScrollBarStyle.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/ui_kit/theme/QorColorScheme.h"

#include <QScrollBar>

namespace qor {

void QorScrollBarStyle::apply(QScrollBar* bar, const QorColorScheme& scheme)
{
    // HexArgb writes the alpha into the colour string; the default name() gives only #RRGGBB, and
    // the handle would be opaque.
    bar->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; background: transparent; margin: 4px 2px 4px 0; }"
                       "QScrollBar::handle:vertical { background: %2; border-radius: 4px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
            .arg(kWidth)
            .arg(scaleAlpha(scheme.mutedForeground, 0.6).name(QColor::HexArgb)));
}

} // namespace qor

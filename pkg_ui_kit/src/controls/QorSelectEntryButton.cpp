/*
 * A button that remembers whether it is chosen, repaints on a change and reports it to screen
 * readers. The marks of the chosen state are painted first, so what the base class draws lies over
 * them.
 */
#include "controls/QorSelectEntryButton.h"

#include "controls/QorAccessibleSelect.h"
#include "controls/QorKitStyle.h"
#include "qor/ui_kit/theme/QorContextExtension.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace qor {

QorSelectEntryButton::QorSelectEntryButton(Style style, QWidget* content)
    : QorKitButton(std::move(style), nullptr, content)
{
    QorAccessibleSelectEntry::install();
}

void QorSelectEntryButton::setChosen(bool chosen)
{
    if (_chosen == chosen)
        return;
    _chosen = chosen;
    update();
    // The event names the flags that changed, not their new values, so selected is set when the
    // entry is unchosen too.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void QorSelectEntryButton::paintEvent(QPaintEvent* event)
{
    // The painter ends with this block, before the base class paints: a widget takes one active
    // painter at a time.
    if (_chosen) {
        // The light shade under the chosen entry, and a bar in the primary colour at its start.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QorColorScheme scheme = colorScheme(this);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), QorKitStyle::kCornerRadius,
                            QorKitStyle::kCornerRadius);
        painter.fillPath(path, scheme.muted);
        // Six pixels short at top and bottom: a button 36 high gets a bar of 24.
        painter.fillRect(QRectF(0, 6, 3, height() - 12), scheme.primary);
    }
    QorKitButton::paintEvent(event);
}

} // namespace qor

#include "controls/QorKeyboardFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace qor {

namespace {

// The focus Qt is moving on from a control that got disabled or hidden.
struct Handover
{
    QPointer<QWidget> to;
    bool look = false;
};

Handover& pendingHandover()
{
    static Handover handover;
    return handover;
}

// The control Tab would reach after `widget` that stays usable.
QWidget* nextFocusable(QWidget* widget)
{
    for (QWidget* next = widget->nextInFocusChain(); next && next != widget;
         next = next->nextInFocusChain()) {
        if (next->window() == widget->window() && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
            next->isEnabled() && next->isEnabledTo(next->window()))
            return next;
    }
    return nullptr;
}

} // namespace

bool QorKeyboardFocus::arrives(const QWidget* widget, const QFocusEvent* event)
{
    const Handover handover = std::exchange(pendingHandover(), {});
    switch (event->reason()) {
    case Qt::TabFocusReason:
        return handover.to.data() == widget ? handover.look : true;
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

void QorKeyboardFocus::leaves(QWidget* widget, bool hadLook)
{
    // Qt has already made the new focus widget current when the old one hears of it.
    if (widget->isEnabled() && widget->isVisible()) {
        pendingHandover() = {};
        return;
    }
    QWidget* next = QApplication::focusWidget();
    // Disabled with what holds it, Qt leaves the window without a focus: it goes on as by Tab.
    if (!next && !widget->isEnabled())
        next = nextFocusable(widget);
    pendingHandover() = {next, hadLook};
    if (next && !next->hasFocus())
        next->setFocus(Qt::TabFocusReason);
}

} // namespace qor

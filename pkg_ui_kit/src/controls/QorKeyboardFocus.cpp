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

void QorKeyboardFocus::leaves(const QWidget* widget, bool hadLook)
{
    // Qt has already made the new focus widget current when the old one hears of it.
    if (!widget->isEnabled() || !widget->isVisible())
        pendingHandover() = {QApplication::focusWidget(), hadLook};
    else
        pendingHandover() = {};
}

} // namespace qor

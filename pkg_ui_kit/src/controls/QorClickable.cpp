/*
 * Wraps a child in a widget that shows the hand cursor and reports the pointer entering (true) and
 * leaving (false) to an optional callback. It handles no clicks itself.
 */
#include "qor/ui_kit/controls/QorClickable.h"

#include "qor/state/QorBareLayout.h"

#include <QVBoxLayout>

namespace qor {

QorClickable::QorClickable(QWidget* child, std::function<void(bool)> onHover, QWidget* parent)
    : QWidget(parent), _child(child), _onHover(std::move(onHover))
{
    setCursor(Qt::PointingHandCursor);
    auto* layout = bareColumn(this);
    layout->addWidget(child);
    // Copied once, so a later change of the child's policy is not followed.
    setSizePolicy(child->sizePolicy());
}

QorClickable* QorClickable::clickable(QWidget* child, std::function<void(bool)> onHover)
{
    return new QorClickable(child, std::move(onHover));
}

void QorClickable::enterEvent(QEnterEvent* event)
{
    if (_onHover)
        _onHover(true);
    QWidget::enterEvent(event);
}

void QorClickable::leaveEvent(QEvent* event)
{
    if (_onHover)
        _onHover(false);
    QWidget::leaveEvent(event);
}

} // namespace qor

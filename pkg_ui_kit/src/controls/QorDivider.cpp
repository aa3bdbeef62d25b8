/*
 * Draws a line one pixel high, coloured through a style sheet, that assistive technology reads as
 * a separator.
 */
#include "qor/ui_kit/controls/QorDivider.h"

#include "qor/ui_kit/controls/QorAccessibleFactory.h"

#include <QAccessibleWidget>

namespace qor {

namespace {

QAccessibleInterface* readableDivider(QorDivider* divider)
{
    return new QAccessibleWidget(divider, QAccessible::Separator);
}

} // namespace

QorDivider::QorDivider(QWidget* parent) : QFrame(parent)
{
    installAccessibleFactory<QorDivider, &readableDivider>();
    setFixedHeight(1);
}

void QorDivider::setColor(const QColor& color)
{
    // HexArgb keeps the alpha, so a translucent colour stays translucent.
    setStyleSheet(QStringLiteral("background: %1; border: none;").arg(color.name(QColor::HexArgb)));
}

} // namespace qor

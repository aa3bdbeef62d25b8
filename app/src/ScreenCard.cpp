#include "qor/app/ScreenCard.h"

#include <QPainter>

namespace qor {

ScreenCard::ScreenCard(QColor fill, QColor edge, int inset, QWidget* parent)
    : QFrame(parent), _fill(std::move(fill)), _edge(std::move(edge))
{
    setContentsMargins(inset, inset, inset, inset);
}

void ScreenCard::setColors(QColor fill, QColor edge)
{
    _fill = std::move(fill);
    _edge = std::move(edge);
    update();
}

void ScreenCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_edge, 1));
    painter.setBrush(_fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

} // namespace qor

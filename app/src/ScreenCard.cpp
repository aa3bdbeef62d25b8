#include "qor/app/ScreenCard.h"

#include <QPaintEvent>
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

void ScreenCard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_edge, 1));
    painter.setBrush(_fill);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (_fill.alpha() == 255 && _edge.alpha() == 255) {
        painter.drawRoundedRect(outline, kRadius, kRadius);
        return;
    }
    // Qt blends a see-through fill of about a hundred spans or more on helper threads, and a
    // card's rounded edges give several spans a row. Starting those threads and waiting for them
    // costs far more than the card, over a millisecond in the first frame; a few rows at a time
    // stay below that.
    const QRect dirty = event->rect();
    for (int top = dirty.top() - dirty.top() % kBandRows; top <= dirty.bottom(); top += kBandRows) {
        painter.setClipRect(QRect(0, top, width(), kBandRows));
        painter.drawRoundedRect(outline, kRadius, kRadius);
    }
}

} // namespace qor

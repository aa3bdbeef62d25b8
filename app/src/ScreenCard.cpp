#include "qor/app/ScreenCard.h"

#include "qor/ui_kit/controls/QorAccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace qor {

namespace {

QAccessibleInterface* readableCard(ScreenCard* card)
{
    return new QAccessibleWidget(card, card->readAs());
}

} // namespace

ScreenCard::ScreenCard(QColor fill, QColor edge, int inset, QWidget* parent)
    : QFrame(parent), _fill(std::move(fill)), _edge(std::move(edge))
{
    installAccessibleFactory<ScreenCard, &readableCard>();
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
    // A repaint within the straight part of the surface, as the ticking clocks' are, only fills:
    // its pixels are the fill alone, and outlining the rounded edge would cost more than them.
    const int corner = int(kRadius);
    const QRegion straight =
        QRegion(rect().adjusted(1, corner, -1, -corner)) + QRegion(rect().adjusted(corner, 1, -corner, -1));
    const bool fillOnly = (event->region() - straight).isEmpty();
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!fillOnly) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(_edge, 1));
        painter.setBrush(_fill);
    }
    const auto paint = [&] {
        if (fillOnly)
            painter.fillRect(rect(), _fill);
        else
            painter.drawRoundedRect(outline, kRadius, kRadius);
    };
    if (_fill.alpha() == 255 && _edge.alpha() == 255) {
        paint();
        return;
    }
    // Qt blends a see-through fill of about a hundred spans or more on helper threads, and a
    // card's rounded edges give several spans a row. Starting those threads and waiting for them
    // costs far more than the card, over a millisecond in the first frame; a few rows at a time
    // stay below that.
    const QRect dirty = event->rect();
    for (int top = dirty.top() - dirty.top() % kBandRows; top <= dirty.bottom(); top += kBandRows) {
        painter.setClipRect(QRect(0, top, width(), kBandRows));
        paint();
    }
}

} // namespace qor

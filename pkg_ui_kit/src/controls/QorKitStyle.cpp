/*
 * Gives controls a common look: the opacity they dim to, a painted rounded card and a window cut
 * to one. Nothing is kept between calls. A window cut here still paints its own card, with the
 * same fill and radius.
 */
#include "controls/QorKitStyle.h"

#include "qor/state/ReadContext.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace qor {

double QorKitStyle::disabledOpacity(const QWidget* position)
{
    if (const auto* model = maybeWatch<QorCustomerSchemeModel>(position))
        return model->customerScheme().disabledOpacity();
    return QorCustomerSchemes::_schemeNeutral().disabledOpacity();
}

void QorKitStyle::paintCard(QWidget* widget, const QColor& fill, std::optional<QColor> border, double radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel in on each side, the one-pixel pen centred on the path covers whole pixels: at
    // a width of 100 the path runs from 0.5 to 99.5, the stroke from 0 to 100.
    path.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, fill);
    if (border) {
        painter.setPen(QPen(*border, 1));
        painter.drawPath(path);
    }
}

void QorKitStyle::cutToCard(QWidget* window, const QColor& fill, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), radius, radius);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
    // The edge pixels the anti-aliased card leaves blend into its own colour.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, fill);
    window->setPalette(palette);
}

} // namespace qor

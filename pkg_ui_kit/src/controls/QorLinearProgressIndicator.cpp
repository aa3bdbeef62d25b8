#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"

#include "QorAccessibleProgress.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr int kHeight = 10;
constexpr int kMaxWidth = 2000;
// The unfilled part of the bar is the bar's colour, faint.
constexpr float kTrackAlpha = 0.2f;

} // namespace

QorLinearProgressIndicator::QorLinearProgressIndicator(double value, QColor color, QWidget* parent)
    : QWidget(parent), _value(value), _color(color)
{
    QorAccessibleProgress::install();
    setFixedHeight(kHeight);
    setMaximumWidth(kMaxWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void QorLinearProgressIndicator::setValue(double value)
{
    if (value == _value)
        return;
    const double before = filledWidth();
    const int percentBefore = QorAccessibleProgress::percentOf(_value);
    _value = value;
    // Screen readers hear whole per cents, a few times an hour.
    if (QorAccessibleProgress::percentOf(_value) != percentBefore) {
        QAccessibleValueChangeEvent changed(this, QorAccessibleProgress::percentOf(_value));
        QAccessible::updateAccessibility(&changed);
    }
    // A work day moves the bar by a pixel about once a minute; the ticks between leave it alone.
    if (filledWidth() != before)
        update();
}

double QorLinearProgressIndicator::filledWidth() const
{
    const double share = std::isnan(_value) ? 0.0 : std::clamp(_value, 0.0, 1.0);
    // Whole device pixels, so the bar looks the same whenever it is painted.
    const double ratio = devicePixelRatioF();
    return std::round(width() * share * ratio) / ratio;
}

void QorLinearProgressIndicator::setColor(const QColor& color)
{
    if (color == _color)
        return;
    _color = color;
    update();
}

QSize QorLinearProgressIndicator::sizeHint() const
{
    return {kMaxWidth, kHeight};
}

QSize QorLinearProgressIndicator::minimumSizeHint() const
{
    return {0, kHeight};
}

void QorLinearProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bar(rect());
    const double radius = bar.height() / 2;
    QColor track = _color;
    track.setAlphaF(track.alphaF() * kTrackAlpha);
    painter.setBrush(track);
    painter.drawRoundedRect(bar, radius, radius);
    const double filled = filledWidth();
    if (filled <= 0.0)
        return;
    painter.setBrush(_color);
    painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(filled, bar.height())), radius, radius);
}

} // namespace qor

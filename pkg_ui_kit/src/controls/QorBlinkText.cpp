#include "qor/ui_kit/controls/QorBlinkText.h"

#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QVariantAnimation>

namespace qor {

namespace {

// How long the last run goes on once the blink limit is reached.
constexpr int kEndTweenDelayMs = 500;

QColor lerp(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

QorBlinkText::QorBlinkText(QString text, std::chrono::milliseconds blinkDuration, QColor firstColor,
                           QColor secondColor, int blinkLimit, QWidget* parent)
    : QWidget(parent), _text(std::move(text)), _firstColor(firstColor), _secondColor(secondColor),
      _blinkLimit(blinkLimit), _controller(new QVariantAnimation(this))
{
    QorFonts::ensureCommonLoaded();
    _controller->setStartValue(0.0);
    _controller->setEndValue(1.0);
    _controller->setDuration(static_cast<int>(blinkDuration.count()));
    _controller->setEasingCurve(QEasingCurve::Linear);
    connect(_controller, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(_controller, &QAbstractAnimation::finished, this, [this] { ON_StatusChanged(); });
    _controller->start();
}

QColor QorBlinkText::currentColor() const
{
    return lerp(_firstColor, _secondColor, _controller->currentValue().toDouble());
}

bool QorBlinkText::isAnimating() const
{
    return _controller->state() == QAbstractAnimation::Running;
}

void QorBlinkText::ON_StatusChanged()
{
    if (_controller->direction() == QAbstractAnimation::Forward) {
        ++_completedForwardRuns;
        _controller->setDirection(QAbstractAnimation::Backward);
        _controller->start();
        if (_blinkLimit > 1 && _completedForwardRuns >= _blinkLimit / 2)
            _endTween();
    } else {
        _controller->setDirection(QAbstractAnimation::Forward);
        _controller->start();
    }
    update();
}

void QorBlinkText::_endTween()
{
    // An animation rather than a timer, so the delay runs on the same clock as the blinking.
    auto* delay = new QPauseAnimation(kEndTweenDelayMs, this);
    connect(delay, &QAbstractAnimation::finished, _controller, &QAbstractAnimation::stop);
    delay->start(QAbstractAnimation::DeleteWhenStopped);
}

QFont QorBlinkText::textFont() const
{
    // The text style around it (the link button's), at the kit's extra-small size.
    const QorTextStyle style = QorDefaultTextStyle::of(this).merge(QorKitTheme::of(this).typography.xSmall);
    return style.applyTo(font());
}

QSize QorBlinkText::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    return {metrics.horizontalAdvance(_text), metrics.height()};
}

void QorBlinkText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(textFont());
    painter.setPen(currentColor());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, _text);
}

bool QorBlinkText::event(QEvent* event)
{
    // The style comes from the tree it joins.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange ||
        event->type() == QEvent::Polish)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace qor

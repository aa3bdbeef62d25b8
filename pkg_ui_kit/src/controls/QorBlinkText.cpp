#include "qor/ui_kit/controls/QorBlinkText.h"

#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QEvent>
#include <QPainter>

namespace qor {

namespace {

// How long the last run goes on once the blink limit is reached.
constexpr std::chrono::milliseconds kEndTweenDelay{500};

QColor lerp(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

QorBlinkText::QorBlinkText(QString text, std::chrono::milliseconds blinkDuration, QColor firstColor,
                           QColor secondColor, int blinkLimit, QWidget* parent, Clock clock)
    : QWidget(parent), _text(std::move(text)),
      _duration(std::max(blinkDuration, std::chrono::milliseconds(1))), _firstColor(firstColor),
      _secondColor(secondColor), _clock(clock ? std::move(clock) : Clock(steadyNow)), _started(_clock())
{
    QorFonts::ensureCommonLoaded();
    // The forward runs end at 1, 3, 5, ... durations; the last one counted goes on a little.
    if (blinkLimit > 1)
        _stopAt = (2 * (blinkLimit / 2) - 1) * _duration + kEndTweenDelay;
    _frames.setInterval(kFrame);
    connect(&_frames, &QTimer::timeout, this, &QorBlinkText::ON_Frame);
    _frames.start();
}

std::chrono::milliseconds QorBlinkText::_elapsed() const
{
    const std::chrono::milliseconds elapsed = _clock() - _started;
    return _stopAt ? std::min(elapsed, *_stopAt) : elapsed;
}

QColor QorBlinkText::currentColor() const
{
    const std::chrono::milliseconds elapsed = _elapsed();
    const double t = double((elapsed % _duration).count()) / double(_duration.count());
    const bool forward = (elapsed / _duration) % 2 == 0;
    return lerp(_firstColor, _secondColor, forward ? t : 1.0 - t);
}

int QorBlinkText::completedForwardRuns() const
{
    const std::chrono::milliseconds elapsed = _elapsed();
    return elapsed < _duration ? 0 : int((elapsed - _duration) / (2 * _duration)) + 1;
}

bool QorBlinkText::isAnimating() const
{
    return !_stopAt || _clock() - _started < *_stopAt;
}

void QorBlinkText::setBackdrop(const QColor& color)
{
    _backdrop = color.alpha() == 255 ? std::optional<QColor>(color) : std::nullopt;
    setAttribute(Qt::WA_OpaquePaintEvent, _backdrop.has_value());
    update();
}

void QorBlinkText::ON_Frame()
{
    if (!isAnimating())
        _frames.stop();
    // A minimised window keeps its widgets visible, but shows nothing.
    if (isVisible() && !window()->isMinimized())
        update();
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
    if (_backdrop)
        painter.fillRect(rect(), *_backdrop);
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
    // No frames while hidden; the colour is the clock's again when it shows.
    if (event->type() == QEvent::Hide)
        _frames.stop();
    else if (event->type() == QEvent::Show && isAnimating())
        _frames.start();
    return QWidget::event(event);
}

} // namespace qor

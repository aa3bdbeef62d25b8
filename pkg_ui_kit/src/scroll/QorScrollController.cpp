/*
 * Holds the scroll offset for one attached view. Jumps, animation ticks and new dimensions all go
 * through clamped() and setOffset(), so each new offset fits the extents of that moment and
 * offsetChanged fires only on a real change.
 */
#include "qor/ui_kit/scroll/QorScrollController.h"

#include <QVariantAnimation>
#include <algorithm>
#include <stdexcept>

namespace qor {

QorScrollController::QorScrollController(QObject* parent)
    : QObject(parent), _animation(new QVariantAnimation(this))
{
    _animation->setEasingCurve(QEasingCurve::Linear);
    // Clamped on each tick as well, since the extents may shrink while the animation runs.
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOffset(clamped(value.toDouble())); });
}

void QorScrollController::jumpTo(double offset)
{
    _animation->stop();
    setOffset(clamped(offset));
}

void QorScrollController::animateTo(double offset, std::chrono::milliseconds duration)
{
    _animation->stop();
    _animation->setDuration(static_cast<int>(duration.count()));
    _animation->setStartValue(_offset);
    _animation->setEndValue(clamped(offset));
    _animation->start();
}

bool QorScrollController::isAnimating() const
{
    return _animation->state() == QAbstractAnimation::Running;
}

void QorScrollController::attach(QObject* scrollView)
{
    if (_client && _client != scrollView)
        throw std::runtime_error("QorScrollController is already attached to another scroll view");
    _client = scrollView;
}

void QorScrollController::detach(QObject* scrollView)
{
    // A view that is not the client must not reset the extents of the one that is.
    if (_client != scrollView)
        return;
    _animation->stop();
    _client = nullptr;
    _viewportDimension = 0.0;
    _maxScrollExtent = 0.0;
}

void QorScrollController::applyDimensions(double viewportDimension, double maxScrollExtent)
{
    _viewportDimension = viewportDimension;
    // std::clamp is undefined when its upper bound lies below the lower one, so a negative maximum
    // becomes 0.
    _maxScrollExtent = std::max(0.0, maxScrollExtent);
    // If the maximum drops from 500 to 300, an offset of 450 becomes 300.
    setOffset(clamped(_offset));
}

void QorScrollController::setOffset(double offset)
{
    if (offset == _offset)
        return;
    _offset = offset;
    emit offsetChanged();
}

double QorScrollController::clamped(double offset) const
{
    return std::clamp(offset, minScrollExtent(), _maxScrollExtent);
}

} // namespace qor

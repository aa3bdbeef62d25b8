#include "qor/ui_kit/layout/QorMeasureSize.h"

#include "qor/state/QorBareLayout.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

QorMeasureSize::QorMeasureSize(QWidget* child, std::function<void(QSize)> onChange, bool visible,
                               QWidget* parent)
    : QWidget(parent), _child(child), _onChange(std::move(onChange))
{
    auto* layout = bareColumn(this);
    layout->addWidget(_child);
    if (!visible) {
        // Fully transparent: laid out, focusable and clickable, but nothing reaches the screen.
        auto* effect = new QGraphicsOpacityEffect(_child);
        effect->setOpacity(0.0);
        _child->setGraphicsEffect(effect);
    }
    _child->installEventFilter(this);
}

bool QorMeasureSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _child && event->type() == QEvent::Resize)
        measure();
    return QWidget::eventFilter(watched, event);
}

void QorMeasureSize::measure()
{
    const QSize size = _child->size();
    if (_lastReported == size)
        return;
    _lastReported = size;
    // Reported once the current layout pass is through, never from inside it.
    QTimer::singleShot(0, this, [this, size] { _onChange(size); });
}

} // namespace qor

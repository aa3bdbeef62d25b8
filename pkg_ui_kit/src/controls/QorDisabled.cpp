#include "qor/ui_kit/controls/QorDisabled.h"

#include "controls/QorKitStyle.h"
#include "qor/state/QorBareLayout.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariant>

namespace qor {

namespace {

const QorDisabled* nearestDimming(const QWidget* position)
{
    for (const QWidget* w = position ? position->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QorDisabled*>(w); area && area->dims())
            return area;
    }
    return nullptr;
}

constexpr const char* kInert = "qorInert";

// Whether the widget that disabled `position` (itself or the nearest one above disabled in its
// own right) was made inert, which keeps the look.
bool disabledByInert(const QWidget* position)
{
    for (const QWidget* w = position; w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_ForceDisabled))
            return w->property(kInert).toBool();
    }
    return false;
}

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

QorDisabled::QorDisabled(bool disabled, QWidget* child, QWidget* parent) : QWidget(parent)
{
    setEnabled(!disabled);
    bareColumn(this);
    if (child)
        setContent(child);
    else
        _refresh();
}

void QorDisabled::setContent(QWidget* child)
{
    _child = child;
    layout()->addWidget(child);
    setSizePolicy(child->sizePolicy());
    _refreshSubtree();
}

double QorDisabled::inheritedOpacity(const QWidget* position)
{
    const QorDisabled* carrier = nearestDimming(position);
    return carrier ? carrier->_opacity : 1.0;
}

void QorDisabled::setInert(QWidget* widget, bool inert)
{
    if (inert)
        widget->setProperty(kInert, true);
    widget->setEnabled(!inert);
    if (!inert)
        widget->setProperty(kInert, QVariant());
}

bool QorDisabled::event(QEvent* event)
{
    // Joining a tree (directly, or with an ancestor that is shown) can change what lies above.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        _refreshSubtree();
    // Input reaching the area itself (from the locked child, or its own margins) ends here; a
    // disabled widget is still asked, and would pass it on to its parent.
    if (disabled() && isPointerEvent(event->type())) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void QorDisabled::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        _refreshSubtree();
    QWidget::changeEvent(event);
}

void QorDisabled::_refresh()
{
    const bool carrierAbove = nearestDimming(this) != nullptr;
    const double inherited = inheritedOpacity(this);
    const bool looksDisabled = disabled() && !disabledByInert(this);
    const double target = looksDisabled ? QorKitStyle::disabledOpacity(this) : 1.0;
    // NaN compares unequal, so it counts as a change.
    const bool dims = looksDisabled && !(inherited == target) && !carrierAbove;
    if (dims != _dims || (dims && _opacity != target)) {
        _dims = dims;
        _opacity = dims ? target : 1.0;
        if (dims) {
            auto* effect = new QGraphicsOpacityEffect(this);
            effect->setOpacity(target);
            setGraphicsEffect(effect);
        } else {
            setGraphicsEffect(nullptr);
        }
    }
}

void QorDisabled::_refreshSubtree()
{
    _refresh();
    // Areas below depend on this one's opacity; findChildren walks parents before children.
    for (QorDisabled* inner : findChildren<QorDisabled*>())
        inner->_refresh();
}

} // namespace qor

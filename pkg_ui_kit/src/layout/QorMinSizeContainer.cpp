/*
 * Keeps a child from getting smaller than a minimum size and lets it scroll when the window has no
 * more room than that. Window resizes are debounced, then the bounds are awaited and stored in
 * _windowSize, whose notification runs layoutChild. The container's own resizes run it too. The
 * debounce key and the listener registration both refer to the container by address, so the
 * destructor withdraws both.
 */
#include "qor/ui_kit/layout/QorMinSizeContainer.h"

#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorDebouncer.h"
#include "qor/ui_kit/scroll/Bivex.h"
#include "qor/ui_kit/scroll/QorScrollController.h"
#include "qor/ui_kit/shell/QorWindowManager.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QPointer>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace std::chrono_literals;

QorDebouncer::Key updateKey(const QorMinSizeContainer* container)
{
    // The address keeps the containers' debounces apart, and the fixed name lets the destructor
    // rebuild the same key to cancel a pending call.
    return {container, QStringLiteral("_updateWindowSize")};
}

} // namespace

QorMinSizeContainer::QorMinSizeContainer(QWidget* child, double minWidth, double minHeight,
                                         const QString& key, QWidget* parent)
    : QWidget(parent), _minWidth(minWidth), _minHeight(minHeight), _child(child),
      _verticalController(new QorScrollController(this)), _horizontalController(new QorScrollController(this))
{
    setObjectName(key);
    // Plain tracks serve only for construction; applyTheme() below replaces them with themed ones.
    const BivexTrack track;
    _bivex =
        new Bivex(_child, _verticalController, _horizontalController, {}, {}, track, track, {}, {}, {}, true);
    auto* layout = bareColumn(this);
    layout->addWidget(_bivex);
    connect(&_windowSize, &QorListenable::notified, this, &QorMinSizeContainer::layoutChild);
    applyTheme();
    QorWindowManager::instance().addListener(this);
}

QorMinSizeContainer::~QorMinSizeContainer()
{
    QorDebouncer::cancel(updateKey(this));
    QorWindowManager::instance().removeListener(this);
}

void QorMinSizeContainer::onWindowResize()
{
    // Only the last size of a resize gesture is read.
    QorDebouncer::debounce(updateKey(this), kWindowSizeDebounce, [self = QPointer(this)] {
        if (self)
            startUnawaited(self->_updateWindowSize());
    });
}

QCoro::Task<> QorMinSizeContainer::_updateWindowSize()
{
    // The container can be destroyed while the bounds are awaited, so no member may be touched
    // after the co_await until this pointer has been checked.
    QPointer<QorMinSizeContainer> self(this);
    const QRectF bounds = co_await QorWindowManager::instance().getBounds();
    if (!self)
        co_return;
    _windowSize.setValue(bounds.size());
}

void QorMinSizeContainer::layoutChild()
{
    // Until the window size is known, the space given to the container stands in for it.
    const QSizeF window = _windowSize.value().value_or(QSizeF(size()));
    // Each axis is decided by itself. With a minimum of 800 x 600, a window of 700 x 900 gives a
    // child of 800 x 900 that scrolls sideways only. A window exactly at the minimum already
    // counts as scrolling, with the child at that same size.
    const bool scrollsSideways = window.width() <= _minWidth;
    const bool scrollsDown = window.height() <= _minHeight;
    _child->setFixedSize(qRound(scrollsSideways ? _minWidth : window.width()),
                         qRound(scrollsDown ? _minHeight : window.height()));
    const auto physics = [](bool scrolls) {
        return scrolls ? QorScrollPhysics::alwaysScrollable : QorScrollPhysics::neverScrollable;
    };
    // The vertical axis comes first, then the horizontal, as with the controllers in the
    // constructor.
    _bivex->setDesigns({{}, physics(scrollsDown)}, {{}, physics(scrollsSideways)});
}

void QorMinSizeContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first window size arrives, size() is what layoutChild() goes by, so the child has
    // to follow it.
    layoutChild();
}

void QorMinSizeContainer::showEvent(QShowEvent* event)
{
    // The theme is the one above the place where the container ends up.
    applyTheme();
    QWidget::showEvent(event);
}

void QorMinSizeContainer::applyTheme()
{
    const QorKitTheme theme = QorKitTheme::of(this);
    const BivexTrack track = BivexTrack::themed(theme);
    const QColor red = theme.colorScheme.destructive;
    // Red thumbs: the window is below the minimum size.
    _bivex->setLook(track, track, red, red, scaleAlpha(red, 0.25));
}

} // namespace qor

/*
 * Shows a child widget through a viewport and scrolls it by wheel, content drag, thumb drag or
 * track click. Input moves a controller's offset, and offsetChanged then moves the child and
 * places the thumbs again. layoutContent measures the child and gives the controllers their scroll
 * range. Each rebuild places the handles from the lengths stored per axis and queues ON_PostFrame,
 * which refreshes those lengths from the controllers and rebuilds until nothing changes. The
 * stored lengths can therefore trail the controllers by one turn of the event loop.
 */
#include "qor/ui_kit/scroll/Bivex.h"

#include "qor/ui_kit/scroll/QorScrollBehavior.h"
#include "qor/ui_kit/scroll/QorScrollController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qor {

namespace {

using namespace std::chrono_literals;

// Keeps the thumb large enough to grab when the content is very long.
constexpr double kMinThumbLength = 55.0;
constexpr double kTrackSpacing = 2.0;
constexpr double kTrackBorderWidth = 0.8;
constexpr auto kPageDuration = 300ms;
constexpr int kWheelPixelsPerLine = 20;

// Equal values, or both not a number, count as unchanged.
bool notEquals(double a, double b)
{
    return !(a == b || (std::isnan(a) && std::isnan(b)));
}

// The divisions in _ratio and rebuild can give NaN or infinity, which lround cannot turn into a
// meaningful integer; such values become 0.
int pixels(double value)
{
    return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

// A thumb or a track: paints through a callback and reports hover, presses and drag movements.
class BivexHandle : public QWidget
{
public:
    BivexHandle(const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
    }

    // paint and hovered are called without a check, and an empty std::function throws, so set both
    // before the widget is shown. pressed and dragged may stay empty.
    std::function<void(QPainter&)> paint;
    std::function<void(bool)> hovered;
    std::function<void(QPointF)> pressed;
    std::function<void(QPointF)> dragged;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    void enterEvent(QEnterEvent*) override { hovered(true); }
    void leaveEvent(QEvent*) override { hovered(false); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        // Kept in global coordinates because the thumb moves under the pointer during a drag,
        // which would shift local ones.
        _lastGlobal = event->globalPosition();
        if (pressed)
            pressed(event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || !_lastGlobal)
            return;
        // Reports the step since the last event, not the distance from the press, so receivers
        // must add the steps up.
        const QPointF delta = event->globalPosition() - *_lastGlobal;
        _lastGlobal = event->globalPosition();
        if (dragged)
            dragged(delta);
    }
    void mouseReleaseEvent(QMouseEvent*) override { _lastGlobal.reset(); }

private:
    std::optional<QPointF> _lastGlobal;
};

double along(QPointF point, bool vertical)
{
    return vertical ? point.y() : point.x();
}

} // namespace

// The child moves under the viewport, while the controllers stay with the caller. Either
// controller may be null; its axis then does not scroll.
Bivex::Bivex(QWidget* child, QorScrollController* verticalController,
             QorScrollController* horizontalController, BivexDesign verticalDesign,
             BivexDesign horizontalDesign, BivexTrack verticalTrack, BivexTrack horizontalTrack,
             QColor hoverThumbColor, QColor thumbColor, QColor dimThumbColor, bool horizontal,
             QWidget* parent)
    : QWidget(parent), _viewport(new QWidget(this)), _child(child),
      _verticalScrollController(verticalController), _horizontalScrollController(horizontalController),
      _verticalDesign(verticalDesign), _horizontalDesign(horizontalDesign), _verticalTrack(verticalTrack),
      _horizontalTrack(horizontalTrack), _hoverThumbColor(hoverThumbColor), _thumbColorShown(thumbColor),
      _dimThumbColor(dimThumbColor), _horizontal(horizontal)
{
    _viewport->setObjectName(QStringLiteral("bivex.viewport"));
    // The viewport is a plain widget, so its layout, wheel and mouse events are handled here,
    // including those the child ignores and Qt passes up.
    _viewport->installEventFilter(this);
    _child->setParent(_viewport);

    // Stacked bottom to top: content, horizontal track and thumb, vertical track and thumb.
    const auto makeParts = [this](Axis axis, const QString& prefix) {
        AxisState& s = state(axis);
        const bool vertical = axis == Axis::vertical;
        auto* trackWidget = new BivexHandle(prefix + QStringLiteral(".scroll.track"), this);
        trackWidget->paint = [this, trackWidget, axis](QPainter& p) { paintTrack(p, trackWidget, axis); };
        trackWidget->hovered = [this, axis](bool on) { ON_Hover(on, axis); };
        // The track starts at 0 along its axis, as the thumb positions do, so the press position
        // can be compared with them directly.
        trackWidget->pressed = [this, axis, vertical](QPointF at) {
            ON_TrackClick(along(at, vertical), axis);
        };
        auto* thumbWidget = new BivexHandle(prefix + QStringLiteral(".scroll.thumb"), this);
        thumbWidget->paint = [this, thumbWidget, axis](QPainter& p) {
            const double radius = track(axis).radius;
            p.setPen(Qt::NoPen);
            // The colour is chosen while painting, so a hover change needs a repaint but no stored
            // colour.
            p.setBrush(_thumbColor(track(axis), state(axis).hovered));
            p.drawRoundedRect(QRectF(thumbWidget->rect()), radius, radius);
        };
        thumbWidget->hovered = [this, axis](bool on) { ON_Hover(on, axis); };
        thumbWidget->dragged = [this, axis, vertical](QPointF delta) {
            ON_Drag(along(delta, vertical), axis);
        };
        s.track = trackWidget;
        s.thumb = thumbWidget;
    };
    // When this is off, the horizontal track and thumb are not created, so code that touches them
    // must test _horizontal first.
    if (_horizontal)
        makeParts(Axis::horizontal, QStringLiteral("bivex.horizontal"));
    makeParts(Axis::vertical, QStringLiteral("bivex.vertical"));

    if (_horizontal && _horizontalScrollController) {
        _horizontalScrollController->attach(_viewport);
        connect(_horizontalScrollController, &QorScrollController::offsetChanged, this,
                &Bivex::ON_UpdateThumbPositionWithScrollHorizontal);
    }
    if (_verticalScrollController) {
        _verticalScrollController->attach(_viewport);
        connect(_verticalScrollController, &QorScrollController::offsetChanged, this,
                &Bivex::ON_UpdateThumbPositionWithScrollVertical);
    }
    layoutContent();
}

Bivex::~Bivex()
{
    // The controllers belong to the caller: only let go of them.
    for (QorScrollController* c : {_verticalScrollController.data(), _horizontalScrollController.data()}) {
        if (c) {
            // Disconnecting first keeps a signal sent during detach from reaching a view that is
            // being destroyed.
            disconnect(c, nullptr, this, nullptr);
            c->detach(_viewport);
        }
    }
}

void Bivex::setDesigns(BivexDesign verticalDesign, BivexDesign horizontalDesign)
{
    _verticalDesign = verticalDesign;
    _horizontalDesign = horizontalDesign;
    // Padding is part of the scroll range, so the child has to be measured again.
    layoutContent();
}

void Bivex::setLook(BivexTrack verticalTrack, BivexTrack horizontalTrack, QColor hoverThumbColor,
                    QColor thumbColor, QColor dimThumbColor)
{
    _verticalTrack = verticalTrack;
    _horizontalTrack = horizontalTrack;
    _hoverThumbColor = hoverThumbColor;
    _thumbColorShown = thumbColor;
    _dimThumbColor = dimThumbColor;
    // Colours and thicknesses do not affect the content's size, so placing and repainting the
    // handles is enough.
    rebuild();
}

QorScrollController* Bivex::controller(Axis axis) const
{
    return axis == Axis::vertical ? _verticalScrollController.data() : _horizontalScrollController.data();
}

const BivexTrack& Bivex::track(Axis axis) const
{
    return axis == Axis::vertical ? _verticalTrack : _horizontalTrack;
}

const BivexDesign& Bivex::design(Axis axis) const
{
    return axis == Axis::vertical ? _verticalDesign : _horizontalDesign;
}

// Must be true before _viewPort or _thumbSize is called, since both use the controller without a
// null check.
bool Bivex::isAttached(Axis axis) const
{
    if (axis == Axis::horizontal && !_horizontal)
        return false;
    const QorScrollController* c = controller(axis);
    return c && c->hasClients();
}

double Bivex::_viewPort(Axis axis) const
{
    return controller(axis)->viewportDimension();
}

double Bivex::_thumbSize(Axis axis) const
{
    const QorScrollController* c = controller(axis);
    const double viewport = c->viewportDimension();
    // The thumb takes the share of the viewport that the viewport takes of the content: 400
    // visible of 1600 gives 400 / 1600 * 400 = 100. With 4000 the result is 40, raised to 55. If
    // viewport and range are both 0 the division gives NaN, and max still returns 55 because
    // comparing with NaN is false.
    const double size = viewport / (c->maxScrollExtent() - c->minScrollExtent() + viewport) * viewport;
    return std::max(kMinThumbLength, size);
}

double Bivex::_ratio(Axis axis) const
{
    if (!isAttached(axis))
        return 0.0;
    // Offset pixels per thumb pixel: a range of 1200, a viewport of 400 and a thumb of 100 give
    // 1200 / 300 = 4. When the content fits a viewport of at least 55, the thumb fills it and 0 /
    // 0 gives NaN, which callers must tolerate.
    return controller(axis)->maxScrollExtent() / (_viewPort(axis) - _thumbSize(axis));
}

void Bivex::ON_UpdateThumbPositionWithScrollHorizontal()
{
    _updateThumbPositionWithScroll(Axis::horizontal);
}

void Bivex::ON_UpdateThumbPositionWithScrollVertical()
{
    _updateThumbPositionWithScroll(Axis::vertical);
}

void Bivex::_updateThumbPositionWithScroll(Axis)
{
    // The child moves first, then the handles; both axes are refreshed whichever one scrolled.
    positionChild();
    rebuild();
}

void Bivex::ON_Drag(double delta, Axis axis)
{
    if (!isAttached(axis))
        return;
    QorScrollController* c = controller(axis);
    double& position = state(axis).thumbPosition;
    // The distance the thumb can travel, 300 for a viewport of 400 and a thumb of 100.
    const double free = _viewPort(axis) - _thumbSize(axis);
    // A thumb outside its travel is first put back at the nearer end, and this movement is
    // dropped.
    if (position < 0) {
        position = 0;
        return;
    }
    if (position > free) {
        position = free;
        return;
    }
    position += delta;
    // With no travel the ratio below would divide by zero.
    if (position == 0 && free == 0)
        return;
    position = std::max(position, 0.0);
    const double ratio = _ratio(axis);
    // With ratio 4 and a range of 1200, position 310 would mean offset 1240, so it is cut back to
    // 300.
    if (position * ratio > c->maxScrollExtent())
        position = c->maxScrollExtent() / ratio;
    c->jumpTo(position * ratio);
}

// Pages by one thumb length towards the tap. With viewport 400, thumb 100 and position 150, a tap
// at 350 moves to 250, and a second one stops at 300, the end of the travel.
void Bivex::ON_TrackClick(double tap, Axis axis)
{
    if (!isAttached(axis))
        return;
    double& position = state(axis).thumbPosition;
    const double thumb = _thumbSize(axis);
    if (tap > position)
        position = std::min(position + thumb, _viewPort(axis) - thumb);
    else if (tap < position)
        position = std::max(position - thumb, 0.0);
    else
        return;
    // The target offset is worked out here, before offset changes during the animation let rebuild
    // overwrite the position.
    controller(axis)->animateTo(position * _ratio(axis), kPageDuration);
}

void Bivex::ON_Hover(bool hovered, Axis axis)
{
    // Track and thumb share this flag, so moving the pointer from one to the other turns it off
    // and on again.
    AxisState& s = state(axis);
    if (s.hovered == hovered)
        return;
    s.hovered = hovered;
    rebuild();
}

QColor Bivex::_thumbColor(const BivexTrack& track, bool hovered) const
{
    // Either setting that depends on hover takes precedence over alwaysDim.
    if (track.thumbVisibility == ScrollThumb::hoverShow ||
        track.trackVisibility == ScrollTrackBehaviour::onHover)
        return hovered ? _hoverThumbColor : _dimThumbColor;
    if (track.thumbVisibility == ScrollThumb::alwaysDim)
        return _dimThumbColor;
    return _thumbColorShown;
}

void Bivex::paintTrack(QPainter& painter, QWidget* trackWidget, Axis axis)
{
    const ScrollTrackBehaviour visibility = track(axis).trackVisibility;
    const bool drawn = visibility == ScrollTrackBehaviour::always ||
                       (visibility == ScrollTrackBehaviour::onHover && state(axis).hovered);
    if (!drawn)
        return;
    const QRectF area(trackWidget->rect());
    painter.fillRect(area, QColor::fromRgbF(0, 0, 0, 0.03f));
    // The border faces the content: the left side of the vertical track, the top of the horizontal one.
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.0851f), kTrackBorderWidth));
    // A pen is centred on its line, so moving it in by half its width keeps the whole border
    // inside the widget.
    const double half = kTrackBorderWidth / 2;
    if (axis == Axis::vertical)
        painter.drawLine(QPointF(half, 0), QPointF(half, area.height()));
    else
        painter.drawLine(QPointF(0, half), QPointF(area.width(), half));
}

// Derives the thumb positions from the controllers' offsets, so a position set by a drag or a
// click lasts just until the next rebuild.
void Bivex::rebuild()
{
    for (Axis axis : {Axis::horizontal, Axis::vertical}) {
        if (!isAttached(axis))
            continue;
        // Offset 600 at ratio 4 puts the thumb at 150. A negative offset is shown as 0, while NaN
        // passes the test and is turned into 0 by pixels.
        const double position = controller(axis)->offset() / _ratio(axis);
        state(axis).thumbPosition = position < 0 ? 0.0 : position;
    }
    if (_horizontal)
        placeParts(Axis::horizontal);
    placeParts(Axis::vertical);
    // Queued on each rebuild, because the lengths used above may be out of date.
    schedulePostFrame();
}

void Bivex::placeParts(Axis axis)
{
    const AxisState& s = state(axis);
    // The content length is the viewport plus the scroll range, so the two are equal when there is
    // nothing to scroll.
    const bool shown = notEquals(s.viewportLength, s.contentLength);
    s.track->setVisible(shown);
    s.thumb->setVisible(shown);
    if (!shown)
        return;
    const BivexTrack& look = track(axis);
    const int thickness = pixels(s.hovered ? look.hoverThumbThickness : look.thumbThickness);
    // The track is slightly wider than the thumb: a thickness of 6 gives 6 + 2.8, rounded to 9.
    const int trackThickness = pixels(thickness + 1.4 * kTrackSpacing);
    const int position = pixels(s.thumbPosition);
    const int length = pixels(s.thumbLength);
    if (axis == Axis::vertical) {
        s.track->setGeometry(width() - trackThickness, 0, trackThickness, height());
        s.thumb->setGeometry(width() - 1 - thickness, position, thickness, length);
    } else {
        s.track->setGeometry(0, height() - trackThickness, width(), trackThickness);
        s.thumb->setGeometry(position, height() - 1 - thickness, length, thickness);
    }
    // Setting an unchanged geometry does not repaint, yet the hover state or the colours may have
    // changed.
    s.track->update();
    s.thumb->update();
}

void Bivex::layoutContent()
{
    _viewport->setGeometry(rect());
    // Measuring polishes the child, which then reads what its ancestors provide. A view inside a
    // tree that has not been shown may not be in its final place yet; the show measures it.
    if (isVisible() || isWindow())
        measureChild();
    // Runs even when measuring was skipped, so the handles follow the new size.
    rebuild();
}

void Bivex::measureChild()
{
    // The horizontal design's padding is added to the vertical one's, but counts just when that
    // axis is in use.
    const QMargins margins = _verticalDesign.padding + (_horizontal ? _horizontalDesign.padding : QMargins());
    // A minimum size set on the child goes before its own hint.
    const QSize minimum(
        _child->minimumWidth() > 0 ? _child->minimumWidth() : _child->minimumSizeHint().width(),
        _child->minimumHeight() > 0 ? _child->minimumHeight() : _child->minimumSizeHint().height());
    const QSize maximum = _child->maximumSize();
    const QSize hint = _child->sizeHint();

    // Along a scrolling axis the child takes the length it asks for; across it, the viewport's.
    const int width = _horizontal ? std::max(hint.width(), minimum.width())
                                  : this->width() - margins.left() - margins.right();
    // A widget may report a minimum hint of -1, so the lower bound is raised to 0.
    const int boundedWidth = std::clamp(width, std::max(0, minimum.width()), maximum.width());
    // The width is settled first because wrapped text needs it to tell its height.
    const int height = _child->hasHeightForWidth() ? _child->heightForWidth(boundedWidth) : hint.height();
    const int boundedHeight = std::clamp(std::max(height, minimum.height()), 0, maximum.height());
    _child->resize(boundedWidth, boundedHeight);

    // Content of 1600 in a viewport of 400 leaves a range of 1200; content that fits leaves 0, not
    // a negative range.
    const auto extent = [](int content, int viewport) { return std::max(0, content - viewport); };
    if (_verticalScrollController)
        _verticalScrollController->applyDimensions(
            this->height(), extent(boundedHeight + margins.top() + margins.bottom(), this->height()));
    if (_horizontal && _horizontalScrollController)
        _horizontalScrollController->applyDimensions(
            this->width(), extent(boundedWidth + margins.left() + margins.right(), this->width()));
    // New padding can move the child while the offset stays the same, and then no offsetChanged
    // would do it.
    positionChild();
}

void Bivex::positionChild()
{
    const QMargins margins = _verticalDesign.padding + (_horizontal ? _horizontalDesign.padding : QMargins());
    const auto offset = [this](Axis axis) {
        return isAttached(axis) ? pixels(controller(axis)->offset()) : 0;
    };
    // A top margin of 20 and an offset of 600 put the child at -580. An axis without an attached
    // controller stays at its margin.
    _child->move(margins.left() - offset(Axis::horizontal), margins.top() - offset(Axis::vertical));
}

void Bivex::schedulePostFrame()
{
    // Several rebuilds in one turn share a single queued pass.
    if (_postFrameScheduled)
        return;
    _postFrameScheduled = true;
    // Queued: runs once the pending layout and paint of this round are through.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the pass, so a rebuild inside it can queue the next one.
        _postFrameScheduled = false;
        ON_PostFrame();
    });
}

void Bivex::ON_PostFrame()
{
    // Stores the current lengths and counts what changed. A change leads to a rebuild and so to
    // another pass; the chain ends when a pass finds the same values.
    int changes = _initializeControllerValues(Axis::vertical) + _initializeControllerValues(Axis::horizontal);
    changes += _keepThumbInRangeWhileResizingScreen(Axis::vertical) ? 1 : 0;
    changes += _keepThumbInRangeWhileResizingScreen(Axis::horizontal) ? 1 : 0;
    if (changes > 0)
        rebuild();
}

int Bivex::_initializeControllerValues(Axis axis)
{
    if (!isAttached(axis))
        return 0;
    AxisState& s = state(axis);
    int changes = 0;
    // NaN equals NaN here; a plain comparison would count it as a change in every pass and keep
    // the passes going.
    const auto store = [&changes](double& stored, double current) {
        if (notEquals(stored, current)) {
            stored = current;
            ++changes;
        }
    };
    store(s.contentLength, _viewPort(axis) + controller(axis)->maxScrollExtent());
    store(s.viewportLength, _viewPort(axis));
    store(s.thumbLength, _thumbSize(axis));
    return changes;
}

// When the view grows or the content shrinks, the thumb may lie past its travel; the offset is
// then moved back to the end of the range. Returns whether it had to jump.
bool Bivex::_keepThumbInRangeWhileResizingScreen(Axis axis)
{
    if (!isAttached(axis))
        return false;
    const double free = _viewPort(axis) - _thumbSize(axis);
    // A NaN position fails the comparison and counts as in range.
    if (!(state(axis).thumbPosition > free))
        return false;
    QorScrollController* c = controller(axis);
    // The travel times the ratio is the end of the scroll range, apart from rounding.
    const double target = free * _ratio(axis);
    // Reporting no change when the offset is already there lets the chain of passes end.
    if (c->offset() == target)
        return false;
    c->jumpTo(target);
    return true;
}

void Bivex::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void Bivex::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt already reports the widget as visible here, so layoutContent now measures the child.
    layoutContent();
}

// Governs the wheel and dragging the content; scrolling through the controller itself does not
// pass this test.
bool Bivex::userMayScroll(Axis axis) const
{
    return isAttached(axis) && design(axis).physics != QorScrollPhysics::neverScrollable;
}

bool Bivex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _viewport)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // The viewport has no layout of its own, so Qt posts this event to it when the child's size
    // hint changes, and the child is measured again here.
    case QEvent::LayoutRequest:
        layoutContent();
        return true;
    case QEvent::Wheel:
        return handleWheel(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return handleContentDrag(event);
    default:
        return false;
    }
}

// Returns true to consume the event. If neither axis can take it, it goes on to the parents, where
// an outer scroll view may use it.
bool Bivex::handleWheel(QEvent* event)
{
    auto* wheel = static_cast<QWheelEvent*>(event);
    QPointF delta = wheel->pixelDelta();
    // Without pixel deltas the angle is used, where 120 is one notch: at 3 lines per notch that is
    // 1 * 3 * 20 = 60 pixels.
    if (delta.isNull())
        delta = QPointF(wheel->angleDelta()) / 120.0 * QApplication::wheelScrollLines() * kWheelPixelsPerLine;
    bool scrolled = false;
    for (Axis axis : {Axis::horizontal, Axis::vertical}) {
        const double step = along(delta, axis == Axis::vertical);
        if (step != 0 && userMayScroll(axis)) {
            // Positive wheel steps point towards the start, so they lower the offset.
            controller(axis)->jumpTo(controller(axis)->offset() - step);
            scrolled = true;
        }
    }
    return scrolled;
}

bool Bivex::handleContentDrag(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Starts for a left press from a device type that the scroll behaviour allows, if an axis
        // may scroll. Consuming the press makes the viewport receive the moves that follow.
        const bool canDrag = mouse->button() == Qt::LeftButton &&
                             QorScrollBehavior::of(this)->dragDevices().contains(mouse->device()->type()) &&
                             (userMayScroll(Axis::vertical) || userMayScroll(Axis::horizontal));
        if (canDrag)
            _contentDragFrom = mouse->globalPosition();
        return canDrag;
    }
    // Moves and releases without an accepted press are left to the normal handling.
    if (!_contentDragFrom)
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        _contentDragFrom.reset();
        return true;
    }
    const QPointF delta = mouse->globalPosition() - *_contentDragFrom;
    // Moved along with each event, so the next delta covers just the new step.
    _contentDragFrom = mouse->globalPosition();
    for (Axis axis : {Axis::horizontal, Axis::vertical}) {
        // The content follows the pointer: dragging down by 10 lowers the vertical offset by 10.
        if (userMayScroll(axis))
            controller(axis)->jumpTo(controller(axis)->offset() - along(delta, axis == Axis::vertical));
    }
    return true;
}

} // namespace qor

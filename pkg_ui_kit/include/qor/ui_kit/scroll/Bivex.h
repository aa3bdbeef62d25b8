#pragma once

#include "qor/ui_kit/scroll/BivexDesign.h"
#include "qor/ui_kit/scroll/BivexTrack.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace qor {

class QorScrollController;

// Scrolls one child vertically and, with the horizontal flag, horizontally, and draws its own thumbs
// and tracks over the content: thumbs are dragged, a tap on a track pages by one thumb length.
// The parts carry the object names "bivex.vertical.scroll.thumb", "bivex.vertical.scroll.track"
// and their horizontal counterparts; the horizontal ones exist only with the horizontal flag.
class Bivex : public QWidget
{
    Q_OBJECT

public:
    // The controllers stay owned by the caller and must outlive neither their use here nor this view.
    Bivex(QWidget* child, QorScrollController* verticalController, QorScrollController* horizontalController,
          BivexDesign verticalDesign, BivexDesign horizontalDesign, BivexTrack verticalTrack,
          BivexTrack horizontalTrack, QColor hoverThumbColor, QColor thumbColor, QColor dimThumbColor,
          bool horizontal, QWidget* parent = nullptr);
    ~Bivex() override;

    QWidget* child() const { return _child; }
    QWidget* viewport() const { return _viewport; }
    const BivexDesign& verticalDesign() const { return _verticalDesign; }
    const BivexDesign& horizontalDesign() const { return _horizontalDesign; }

    void setDesigns(BivexDesign verticalDesign, BivexDesign horizontalDesign);
    void setLook(BivexTrack verticalTrack, BivexTrack horizontalTrack, QColor hoverThumbColor,
                 QColor thumbColor, QColor dimThumbColor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Axis
    {
        horizontal,
        vertical
    };

    struct AxisState
    {
        double thumbPosition = 0.0;
        double viewportLength = 0.0;
        double contentLength = 0.1;
        double thumbLength = 55.0;
        bool hovered = false;
        QWidget* track = nullptr;
        QWidget* thumb = nullptr;
    };

    AxisState& state(Axis axis) { return axis == Axis::vertical ? _vertical : _horizontalState; }
    QorScrollController* controller(Axis axis) const;
    const BivexTrack& track(Axis axis) const;
    const BivexDesign& design(Axis axis) const;
    bool isAttached(Axis axis) const;

    double _viewPort(Axis axis) const;
    double _thumbSize(Axis axis) const;
    double _ratio(Axis axis) const;

    void ON_UpdateThumbPositionWithScrollHorizontal();
    void ON_UpdateThumbPositionWithScrollVertical();
    void _updateThumbPositionWithScroll(Axis axis);
    void ON_Drag(double delta, Axis axis);
    void ON_TrackClick(double position, Axis axis);
    void ON_Hover(bool hovered, Axis axis);
    QColor _thumbColor(const BivexTrack& track, bool hovered) const;
    void paintTrack(QPainter& painter, QWidget* trackWidget, Axis axis);

    void rebuild();
    void placeParts(Axis axis);
    void layoutContent();
    // The child's size along and across the scrolling axes, and the scroll ranges it gives.
    void measureChild();
    void positionChild();
    void schedulePostFrame();
    void ON_PostFrame();
    int _initializeControllerValues(Axis axis);
    bool _keepThumbInRangeWhileResizingScreen(Axis axis);

    bool handleContentDrag(QEvent* event);
    bool handleWheel(QEvent* event);
    bool userMayScroll(Axis axis) const;

    QWidget* _viewport;
    QWidget* _child;
    QPointer<QorScrollController> _verticalScrollController;
    QPointer<QorScrollController> _horizontalScrollController;
    BivexDesign _verticalDesign;
    BivexDesign _horizontalDesign;
    BivexTrack _verticalTrack;
    BivexTrack _horizontalTrack;
    QColor _hoverThumbColor;
    QColor _thumbColorShown;
    QColor _dimThumbColor;
    bool _horizontal;
    AxisState _horizontalState;
    AxisState _vertical;
    bool _postFrameScheduled = false;
    std::optional<QPointF> _contentDragFrom;
};

} // namespace qor

/*
 * Test base that shows a Bivex over a child of fixed size and feeds it synthetic left-button mouse
 * events. A test calls make first, which builds, shows and lays out the view, then finds pieces of
 * it by object name through part and passes them to send or drag. Both axes get the same physics
 * and the same track.
 */
#pragma once

#include "qor/ui_kit/scroll/Bivex.h"
#include "qor/ui_kit/scroll/QorScrollController.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

namespace qor::test {

// Builds a Bivex over a child of a fixed size and drives it with mouse events.
class BivexFixture : public ::testing::Test
{
public:
    static constexpr QColor kHover{0xFF, 0x00, 0x00};
    static constexpr QColor kShown{0x00, 0xFF, 0x00};
    static constexpr QColor kDim{0x00, 0x00, 0xFF};

protected:
    void make(QSize content, QSize viewport, bool horizontal = false, BivexTrack track = {},
              QorScrollPhysics physics = QorScrollPhysics::alwaysScrollable)
    {
        auto* child = new QWidget;
        child->setFixedSize(content);
        view =
            std::make_unique<Bivex>(child, &vertical, &horizontal_, BivexDesign{{}, physics},
                                    BivexDesign{{}, physics}, track, track, kHover, kShown, kDim, horizontal);
        view->resize(viewport);
        view->show();
        // Delivers the pending show and layout events, so a test finds the geometry settled when
        // make returns.
        settle();
    }

    static void settle() { QApplication::processEvents(); }

    QWidget* part(const char* name) const { return view->findChild<QWidget*>(QLatin1String(name)); }

    static void send(QWidget* target, QEvent::Type type, QPointF local,
                     const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
    {
        // A mouse event reports the buttons held after it, so a release carries none while a press
        // or a move carries the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local, target->mapToGlobal(local), Qt::LeftButton, held,
                          Qt::NoModifier, device);
        QApplication::sendEvent(target, &event);
    }

    // Presses at from, moves by delta and releases, all on target.
    static void drag(QWidget* target, QPointF from, QPointF delta)
    {
        send(target, QEvent::MouseButtonPress, from);
        send(target, QEvent::MouseMove, from + delta);
        send(target, QEvent::MouseButtonRelease, from + delta);
        settle();
    }

    // Members are destroyed in reverse order, so the view goes before the two controllers whose
    // addresses it was given. Keep them declared above it.
    QorScrollController vertical;
    QorScrollController horizontal_;
    std::unique_ptr<Bivex> view;
};

} // namespace qor::test

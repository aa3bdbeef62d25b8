/*
 * Puts a long word-wrapped label in a scroll container and checks that it takes the container's
 * width, overflows downwards only, and moves with the vertical offset on a wheel turn.
 */
#include "qor/ui_kit/scroll/Bivex.h"
#include "qor/ui_kit/scroll/QorScrollContainerV2.h"
#include "qor/ui_kit/scroll/QorScrollController.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(QorScrollContainerV2, WrapsTextToItsWidthAndScrollsItDown)
{
    auto* text = new QLabel(QStringLiteral("All rights reserved. ").repeated(200));
    text->setWordWrap(true);
    QorScrollContainerV2 container(text);
    container.resize(200, 100);
    container.show();
    // Layout runs through posted events, so the sizes below are not final before this.
    QApplication::processEvents();

    EXPECT_EQ(text->width(), 200);
    EXPECT_EQ(text->height(), text->heightForWidth(200));
    EXPECT_TRUE(container.findChild<QWidget*>(QStringLiteral("bivex.vertical.scroll.thumb"))->isVisible());
    EXPECT_EQ(container.findChild<QWidget*>(QStringLiteral("bivex.horizontal.scroll.thumb")), nullptr);

    // A delta of -120 is one wheel notch downwards.
    QWheelEvent wheel({50, 50}, container.mapToGlobal(QPointF(50, 50)), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(container.bivex()->viewport(), &wheel);
    EXPECT_GT(container.verticalController()->offset(), 0.0);
    // The label moves up by the rounded offset.
    EXPECT_EQ(text->y(), -qRound(container.verticalController()->offset()));
}

} // namespace
} // namespace qor

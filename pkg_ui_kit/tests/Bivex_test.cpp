/*
 * Tests the thumbs, tracks and content dragging of Bivex, and the rule that a QorScrollController
 * serves one view at a time. The fixture builds a view from a content size and a view size; its
 * parts are then fetched by name and driven with sent events. Many cases put content 2000 high in
 * a view 500 high, which gives a thumb of 125, a thumb travel of 375 for 1500 of scrolling, and so
 * a ratio of 4.
 */
#include "qor/ui_kit/scroll/QorCustomScrollBehavior.h"
#include "support/BivexFixture.h"
#include "support/ManualAnimationDriver.h"

#include <QPixmap>

namespace qor {
namespace {

using Fixture = test::BivexFixture;

// thumbLength is compared only when shown is true, so the hidden cases carry 0.
struct ThumbCase
{
    int contentHeight;
    bool shown;
    int thumbLength;
};

class BivexThumbGeometry : public Fixture, public ::testing::WithParamInterface<ThumbCase>
{
};

TEST_P(BivexThumbGeometry, ThumbLengthFollowsTheShareOfContentInView)
{
    make({300, GetParam().contentHeight}, {300, 500});
    QWidget* thumb = part("bivex.vertical.scroll.thumb");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(!thumb->isHidden(), GetParam().shown);
    EXPECT_EQ(!part("bivex.vertical.scroll.track")->isHidden(), GetParam().shown);
    if (GetParam().shown) {
        // One pixel stays free at the right edge and the thumb is 7 wide, so it starts at x 292.
        EXPECT_EQ(thumb->geometry(), QRect(300 - 1 - 7, 0, 7, GetParam().thumbLength));
    }
}

// The length is 500 * 500 / 2000 = 125; for 10000 the share would be 25, which is raised to the
// minimum of 55. Content of 500 or 200 fits the view, so thumb and track are hidden.
INSTANTIATE_TEST_SUITE_P(Contents, BivexThumbGeometry,
                         ::testing::Values(ThumbCase{2000, true, 125}, ThumbCase{10000, true, 55},
                                           ThumbCase{500, false, 0}, ThumbCase{200, false, 0}));

// Content of 200 fits a view of 500, so the thumb hides once settle() has let the measurement
// happen; until then it stands at the minimum of 55.
TEST_F(Fixture, BeforeTheFirstMeasurementTheThumbShowsAtTheMinimumLength)
{
    auto* child = new QWidget;
    child->setFixedSize(300, 200);
    view = std::make_unique<Bivex>(child, &vertical, &horizontal_, BivexDesign{}, BivexDesign{}, BivexTrack{},
                                   BivexTrack{}, kHover, kShown, kDim, false);
    view->resize(300, 500);
    QWidget* thumb = part("bivex.vertical.scroll.thumb");
    EXPECT_FALSE(thumb->isHidden());
    EXPECT_EQ(thumb->geometry().height(), 55);
    settle();
    EXPECT_TRUE(thumb->isHidden());
}

TEST_F(Fixture, DraggingTheThumbScrollsByTheRatioAndStopsAtTheEnd)
{
    make({300, 2000}, {300, 500});
    QWidget* thumb = part("bivex.vertical.scroll.thumb");
    // Ten pixels of thumb are 40 of content at the ratio of 4.
    drag(thumb, {3, 10}, {0, 10});
    EXPECT_DOUBLE_EQ(vertical.offset(), 40.0);
    EXPECT_EQ(thumb->y(), 10);

    // Dragging far past the end stops at 2000 - 500 = 1500.
    drag(thumb, {3, 10}, {0, 1000});
    EXPECT_DOUBLE_EQ(vertical.offset(), 1500.0);
    // QRect::bottom() is the last row inside the rectangle, hence the added 1.
    EXPECT_EQ(thumb->geometry().bottom() + 1, 500);
    drag(thumb, {3, 10}, {0, -2000});
    EXPECT_DOUBLE_EQ(vertical.offset(), 0.0);
}

// A page is the thumb length of 125 times the ratio of 4, so 500 of content.
TEST_F(Fixture, TrackTapsPageByOneThumbLengthOverThreeHundredMilliseconds)
{
    // Animation time moves by advanceBy(), so the test does not wait on the real clock.
    test::ManualAnimationDriver driver;
    make({300, 2000}, {300, 500}); // the default track is hidden, yet it takes taps
    QWidget* track = part("bivex.vertical.scroll.track");

    send(track, QEvent::MouseButtonPress, {5, 300});
    driver.advanceBy(150);
    // Half of the 300 ms brings about half of the page; the tolerance of 15 allows for small
    // differences.
    EXPECT_NEAR(vertical.offset(), 250.0, 15.0);
    // 150 + 160 passes the 300 ms, so the animation has ended on its exact target.
    driver.advanceBy(160);
    EXPECT_DOUBLE_EQ(vertical.offset(), 500.0);
    settle();
    EXPECT_EQ(part("bivex.vertical.scroll.thumb")->y(), 125);

    send(track, QEvent::MouseButtonPress, {5, 20}); // above the thumb: back to the top
    driver.advanceBy(310);
    EXPECT_DOUBLE_EQ(vertical.offset(), 0.0);

    vertical.jumpTo(1400); // thumb at 350; a page would pass the end
    settle();
    // 1400 + 500 would be 1900, so the offset stops at 1500 and the thumb at 500 - 125 = 375.
    send(track, QEvent::MouseButtonPress, {5, 450});
    driver.advanceBy(310);
    EXPECT_DOUBLE_EQ(vertical.offset(), 1500.0);
    settle();
    EXPECT_EQ(part("bivex.vertical.scroll.thumb")->y(), 375);
}

TEST_F(Fixture, GrowingTheViewWhileAtTheEndKeepsTheThumbInsideItsTrack)
{
    make({300, 2000}, {300, 500});
    vertical.jumpTo(1500);
    settle();
    // The largest offset falls from 1500 to 2000 - 1000 = 1000, so the old offset has to be pulled
    // back; the thumb grows to 1000 * 1000 / 2000 = 500.
    view->resize(300, 1000);
    settle();
    QWidget* thumb = part("bivex.vertical.scroll.thumb");
    EXPECT_DOUBLE_EQ(vertical.offset(), 1000.0);
    EXPECT_EQ(thumb->height(), 500);
    EXPECT_EQ(thumb->geometry().bottom() + 1, 1000);
}

TEST_F(Fixture, WithoutTheHorizontalFlagNothingScrollsSideways)
{
    make({2000, 2000}, {300, 500});
    EXPECT_EQ(part("bivex.horizontal.scroll.thumb"), nullptr);
    EXPECT_EQ(part("bivex.horizontal.scroll.track"), nullptr);
    EXPECT_FALSE(horizontal_.hasClients());

    // Without this behaviour the mouse does not drag content at all, and the check below would
    // pass even if sideways scrolling were possible.
    QorScrollBehavior::provide(view.get(), std::make_shared<QorCustomScrollBehavior>());
    drag(view->viewport(), {100, 100}, {-50, 0});
    EXPECT_EQ(view->child()->x(), 0);
}

TEST_F(Fixture, WithTheHorizontalFlagBothAxesScroll)
{
    make({1200, 2000}, {300, 500}, true);
    QWidget* thumb = part("bivex.horizontal.scroll.thumb");
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->geometry(), QRect(0, 500 - 1 - 7, 75, 7)); // 300 / 1200 * 300
    drag(thumb, {10, 3}, {10, 0});
    EXPECT_DOUBLE_EQ(horizontal_.offset(), 40.0); // ratio 900 / 225
    // Scrolling to the right moves the child left by the offset.
    EXPECT_EQ(view->child()->pos(), QPoint(-40, 0));
}

struct ContentDragCase
{
    bool customBehavior;
    QorScrollPhysics physics;
    double expectedOffset;
};

class BivexContentDrag : public Fixture, public ::testing::WithParamInterface<ContentDragCase>
{
};

TEST_P(BivexContentDrag, TheMouseDragsContentOnlyUnderTheCustomBehaviourAndScrollablePhysics)
{
    make({300, 2000}, {300, 500}, false, {}, GetParam().physics);
    if (GetParam().customBehavior)
        QorScrollBehavior::provide(view.get(), std::make_shared<QorCustomScrollBehavior>());
    // The content follows the mouse up by 30, so the offset grows by 30 where dragging is allowed.
    drag(view->viewport(), {100, 300}, {0, -30});
    EXPECT_DOUBLE_EQ(vertical.offset(), GetParam().expectedOffset);
}

// Behaviour and physics can each block the drag: the two cases that expect 0 differ from the first
// in just one of them.
INSTANTIATE_TEST_SUITE_P(Behaviours, BivexContentDrag,
                         ::testing::Values(ContentDragCase{true, QorScrollPhysics::alwaysScrollable, 30.0},
                                           ContentDragCase{true, QorScrollPhysics::rangeMaintaining, 30.0},
                                           ContentDragCase{true, QorScrollPhysics::neverScrollable, 0.0},
                                           ContentDragCase{false, QorScrollPhysics::alwaysScrollable, 0.0}));

struct ColorCase
{
    ScrollThumb thumb;
    ScrollTrackBehaviour track;
    bool hovered;
    QColor expected;
};

class BivexThumbColor : public Fixture, public ::testing::WithParamInterface<ColorCase>
{
};

TEST_P(BivexThumbColor, ColourFollowsVisibilityAndHover)
{
    // The 10 and 7 are the thumb's widths with and without hover, as checked below.
    make({300, 2000}, {300, 500}, false, BivexTrack{GetParam().thumb, GetParam().track, 10, 7, 0});
    QWidget* thumb = part("bivex.vertical.scroll.thumb");
    if (GetParam().hovered) {
        // The enter event goes straight to the thumb, so no real pointer has to be moved.
        QEnterEvent enter({1, 1}, {1, 1}, thumb->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(thumb, &enter);
    }
    EXPECT_EQ(thumb->width(), GetParam().hovered ? 10 : 7);
    const QImage image = thumb->grab().toImage();
    // The centre is taken from the image's own size, which exceeds the widget's on a high-density
    // screen.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), GetParam().expected);
}

// Without hover the thumb is dim in each case here. With hover it takes the hover colour, except
// beside a track set to always, where it gets the shown colour.
INSTANTIATE_TEST_SUITE_P(
    Looks, BivexThumbColor,
    ::testing::Values(ColorCase{ScrollThumb::hoverShow, ScrollTrackBehaviour::hidden, true, Fixture::kHover},
                      ColorCase{ScrollThumb::hoverShow, ScrollTrackBehaviour::hidden, false, Fixture::kDim},
                      ColorCase{ScrollThumb::alwaysShow, ScrollTrackBehaviour::onHover, true,
                                Fixture::kHover},
                      ColorCase{ScrollThumb::alwaysShow, ScrollTrackBehaviour::onHover, false, Fixture::kDim},
                      ColorCase{ScrollThumb::alwaysShow, ScrollTrackBehaviour::always, true, Fixture::kShown},
                      ColorCase{ScrollThumb::alwaysDim, ScrollTrackBehaviour::always, false, Fixture::kDim}));

// Plain QObjects serve as the views. The second attach throws while the first holds the
// controller, and detaching the first frees it.
TEST(QorScrollController, ServesOneScrollViewAtATime)
{
    QorScrollController controller;
    QObject first;
    QObject second;
    controller.attach(&first);
    EXPECT_THROW(controller.attach(&second), std::runtime_error);
    controller.detach(&first);
    EXPECT_NO_THROW(controller.attach(&second));
}

} // namespace
} // namespace qor

/*
 * Checks a container that keeps its content at or above 455 by 665 and scrolls when the window is
 * smaller. A fake window manager announces sizes, the container reads them after a debounce, and
 * the tests then look at the child's size, the scroll physics of both axes and the thumb colours.
 * Until a first size has been read, the container's own space stands in for the window. Removal
 * has to end both the pending read and the listening.
 */
#include "QorTestWaits.h"
#include "qor/state/QorDebouncer.h"
#include "qor/ui_kit/layout/QorMinSizeContainer.h"
#include "qor/ui_kit/scroll/Bivex.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"
#include "support/QorFakeWindowManager.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

using test::eventually;
using test::runPast;

class QorMinSizeContainerTest : public ::testing::Test
{
protected:
    void make(QSize space)
    {
        child = new QWidget;
        child->setAutoFillBackground(true);
        container = std::make_unique<QorMinSizeContainer>(child, 455, 665);
        container->resize(space);
        container->show();
        QApplication::processEvents();
    }

    QorScrollPhysics physics(bool vertical) const
    {
        const Bivex* bivex = container->bivex();
        return (vertical ? bivex->verticalDesign() : bivex->horizontalDesign()).physics;
    }

    // Members are destroyed in reverse order, so the window manager, declared first, is still
    // there when the container goes away and stops listening to it.
    QorFakeWindowManager windowManager;
    QWidget* child = nullptr;
    std::unique_ptr<QorMinSizeContainer> container;
};

struct WindowCase
{
    QSizeF window;
    QSize content;
    bool scrollsSideways;
    bool scrollsDown;
};

class QorMinSizeContainerWindow : public QorMinSizeContainerTest,
                                  public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(QorMinSizeContainerWindow, ContentIsTheWindowSizeButNeverBelowTheMinimum)
{
    // The container itself is larger than the window of every case, which shows that the content
    // follows the announced window size and not the container's own geometry.
    make({1000, 1000});
    EXPECT_FALSE(container->windowSize().value().has_value());
    windowManager.resizeTo(GetParam().window);
    // The read is debounced, so the value appears some time after the resize and has to be waited
    // for.
    ASSERT_TRUE(eventually([this] { return container->windowSize().value().has_value(); }));

    EXPECT_EQ(child->size(), GetParam().content);
    const auto expected = [](bool scrolls) {
        return scrolls ? QorScrollPhysics::alwaysScrollable : QorScrollPhysics::neverScrollable;
    };
    EXPECT_EQ(physics(false), expected(GetParam().scrollsSideways));
    EXPECT_EQ(physics(true), expected(GetParam().scrollsDown));
}

// The minimum itself still scrolls: a width of 455 does and 456 does not, and likewise a height of
// 665 does and 700 does not. The last case is below on both axes, so 300 by 400.4 is raised to 455
// by 665.
INSTANTIATE_TEST_SUITE_P(Windows, QorMinSizeContainerWindow,
                         ::testing::Values(WindowCase{{455, 700}, {455, 700}, true, false},
                                           WindowCase{{456, 700}, {456, 700}, false, false},
                                           WindowCase{{800, 665}, {800, 665}, false, true},
                                           WindowCase{{300, 400.4}, {455, 665}, true, true}));

TEST_F(QorMinSizeContainerTest, BeforeAnySizeIsReadTheGivenSpaceStandsForTheWindow)
{
    make({600, 700});
    EXPECT_EQ(child->size(), QSize(600, 700));
    container->resize(400, 700);
    QApplication::processEvents();
    // A width of 400 is raised to the minimum of 455, while the height of 700 is above 665 and
    // stays.
    EXPECT_EQ(child->size(), QSize(455, 700));
    EXPECT_EQ(physics(false), QorScrollPhysics::alwaysScrollable);
}

TEST_F(QorMinSizeContainerTest, ABurstOfResizesLeadsToOneReadAfterTheLast)
{
    make({1000, 1000});
    QSignalSpy reads(&container->windowSize(), &QorListenable::notified);
    // The whole burst comes before the event loop runs again, so no read can fall between its
    // events however busy the machine is.
    for (const QSizeF size : {QSizeF(500, 700), QSizeF(520, 700), QSizeF(540, 700)})
        windowManager.resizeTo(size);
    ASSERT_TRUE(runPast(QorMinSizeContainer::kWindowSizeDebounce));
    EXPECT_EQ(reads.count(), 1);
    EXPECT_EQ(container->windowSize().value(), QSizeF(540, 700));
}

TEST_F(QorMinSizeContainerTest, RemovalCancelsThePendingReadAndStopsListening)
{
    make({1000, 1000});
    windowManager.resizeTo({500, 700});
    // Once the container is gone this pointer serves as an identity for the lookups and must not
    // be dereferenced.
    const QorMinSizeContainer* gone = container.get();
    // The key has to equal the one the container schedules under. The assertion before the reset
    // proves that it does; with a wrong name the check after the reset would pass without testing
    // anything.
    const QorDebouncer::Key key{gone, QStringLiteral("_updateWindowSize")};
    ASSERT_TRUE(QorDebouncer::isPending(key));
    container.reset();
    EXPECT_FALSE(QorDebouncer::isPending(key));
    EXPECT_FALSE(windowManager.hasListener(gone));
    ASSERT_TRUE(runPast(QorMinSizeContainer::kWindowSizeDebounce)); // the read would have run by now
}

TEST_F(QorMinSizeContainerTest, ThumbsAreRedWhileTheWindowIsBelowTheMinimum)
{
    make({300, 400});
    QWidget* vertical = container->findChild<QWidget*>(QStringLiteral("bivex.vertical.scroll.thumb"));
    QWidget* horizontal = container->findChild<QWidget*>(QStringLiteral("bivex.horizontal.scroll.thumb"));
    ASSERT_TRUE(vertical && horizontal);
    ASSERT_TRUE(vertical->isVisible() && horizontal->isVisible());
    // Entering just the vertical thumb puts both states into one image: the hovered thumb in the
    // full destructive colour, the horizontal one dimmed.
    QEnterEvent enter({1, 1}, {1, 1}, vertical->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(vertical, &enter);
    QApplication::processEvents();

    const QImage image = container->grab().toImage();
    const QColor red = QorColorSchemes::_lightNeutral().destructive;
    const QPoint hovered = vertical->geometry().center();
    EXPECT_EQ(image.pixelColor(hovered), red);
    const QColor dimmed = image.pixelColor(horizontal->geometry().center());
    // A dimmed thumb blends with the content under it, so the check asks that red lead green and
    // blue by more than 20 and not for an exact colour.
    EXPECT_GT(dimmed.red(), dimmed.green() + 20); // a light red over the content
    EXPECT_GT(dimmed.red(), dimmed.blue() + 20);
}

} // namespace
} // namespace qor

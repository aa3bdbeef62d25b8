/*
 * Checks how the window manager applies window options, holds back and releases showing, and tells
 * listeners about maximizing, then how a window rectangle is fitted into a screen area. The
 * manager's calls are asynchronous, so each goes through waitForResult before the window is looked
 * at. The option cases run one shared test body with different inputs. The hold tests order
 * holdShow, show and releaseShow in different ways, because the result depends on which came
 * first. The last test needs no window: it feeds keptInside plain rectangles and margins.
 */
#include "qor/core/QorWaitFor.h"
#include "qor/ui_kit/shell/QorQtWindowManager.h"
#include "qor/ui_kit/shell/QorScreenFit.h"
#include "qor/ui_kit/shell/QorWindowListener.h"

#include <QEvent>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>

using namespace qor;

namespace {

// Counts the times the window is hidden: each one unmaps it on the desktop.
class HideCounter : public QObject
{
public:
    int hides = 0;

protected:
    // Returning false lets the event travel on to the window, so counting does not change what the
    // window does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

// One row of the table: the options that go in, and the window type and frameless flag that must
// come out.
struct OptionsCase
{
    const char* name;
    QorWindowOptions options;
    Qt::WindowType type;
    bool frameless;
};

// GoogleTest finds this overload by argument type and prints the case by its name when a test
// fails, not as raw bytes.
void PrintTo(const OptionsCase& options, std::ostream* out)
{
    *out << options.name;
}

class QorQtWindowManagerOptionsTest : public ::testing::TestWithParam<OptionsCase>
{
};

// Start-up applies the options once before the window is shown and once after; the second time
// must not hide and show the window again.
TEST_P(QorQtWindowManagerOptionsTest, SameOptionsAgainKeepTheShownWindowUp)
{
    const OptionsCase& options = GetParam();
    QorQtWindowManager manager;
    waitForResult(manager.waitUntilReadyToShow(options.options, [&manager] { return manager.show(); }));
    QWidget* window = manager.window();
    ASSERT_TRUE(window->isVisible());
    HideCounter counter;
    // Installed after the first show, so hides caused while the window was being set up are not
    // counted. The counter is destroyed before the manager, and Qt drops a destroyed filter object
    // by itself.
    window->installEventFilter(&counter);

    // With no callback nothing here asks for a show, so the window can be visible afterwards only
    // if it stayed up or was put back.
    waitForResult(manager.waitUntilReadyToShow(options.options, nullptr));

    EXPECT_TRUE(window->isVisible());
    // Changing window flags on a QWidget hides it. A hide followed by a new show would pass the
    // visibility check above, and this count is what exposes it.
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(window->windowType(), options.type);
    EXPECT_EQ(window->windowFlags().testFlag(Qt::FramelessWindowHint), options.frameless);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->windowTitle(), options.options.title);
}

// The last argument turns each case name into the test's suffix. GoogleTest accepts letters,
// digits and underscores there and needs the names to be unique, so they have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Options, QorQtWindowManagerOptionsTest,
    ::testing::Values(OptionsCase{"normal",
                                  {QSizeF(455, 665), false, QStringLiteral("Qor"), QorTitleBarStyle::normal},
                                  Qt::Window,
                                  false},
                      OptionsCase{"hiddenTitleBar",
                                  {std::nullopt, false, QStringLiteral("Qor"), QorTitleBarStyle::hidden},
                                  Qt::Window,
                                  true},
                      OptionsCase{"skipTaskbar",
                                  {std::nullopt, true, QStringLiteral("Qor"), QorTitleBarStyle::normal},
                                  Qt::Tool,
                                  false}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

TEST(QorQtWindowManagerTest, ChangedOptionsReachTheWindow)
{
    QorQtWindowManager manager;
    waitForResult(
        manager.waitUntilReadyToShow({std::nullopt, true, QStringLiteral("Qor"), QorTitleBarStyle::hidden},
                                     [&manager] { return manager.show(); }));
    // Both the taskbar and the title bar option differ from the first call, so the window must go
    // from a frameless tool window to a framed normal one and still end up visible.
    waitForResult(
        manager.waitUntilReadyToShow({std::nullopt, false, QStringLiteral("Qor"), QorTitleBarStyle::normal},
                                     [&manager] { return manager.show(); }));

    QWidget* window = manager.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(QorQtWindowManagerTest, AHeldWindowAppearsWhenReleased)
{
    QorQtWindowManager manager;
    // An hour far outlasts the test, so the window can appear in time only through releaseShow.
    manager.holdShow(std::chrono::hours(1));
    waitForResult(manager.waitUntilReadyToShow(
        {QSizeF(455, 665), false, QStringLiteral("Qor"), QorTitleBarStyle::normal},
        [&manager] { return manager.show(); }));
    // Focusing must not bring up a held window either.
    waitForResult(manager.focus());
    QWidget* window = manager.window();
    EXPECT_FALSE(window->isVisible());

    manager.releaseShow();
    // Checked with no wait in between: the release shows the window within the call itself.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(455, 665));
}

TEST(QorQtWindowManagerTest, AReleaseShowsOnlyAWindowThatWasAskedTo)
{
    QorQtWindowManager manager;
    manager.holdShow(std::chrono::hours(1));
    // Creates the window without asking for it to be shown, so the release that follows has no
    // pending show to carry out.
    waitForResult(manager.ensureInitialized());
    manager.releaseShow();
    EXPECT_FALSE(manager.window()->isVisible());

    // The hold is over by now, so this show takes effect directly.
    waitForResult(manager.show());
    EXPECT_TRUE(manager.window()->isVisible());
}

TEST(QorQtWindowManagerTest, AHoldEndsByItself)
{
    QorQtWindowManager manager;
    manager.holdShow(std::chrono::milliseconds(20));
    waitForResult(manager.show());
    EXPECT_FALSE(manager.window()->isVisible());

    // Runs the event loop, which the hold's timeout needs in order to fire, and returns as soon as
    // the window is visible.
    EXPECT_TRUE(QTest::qWaitFor([&manager] { return manager.window()->isVisible(); }));
}

TEST(QorQtWindowManagerTest, MaximizingIsToldToTheListenersAndSurvivesTheHold)
{
    // Keeps the calls in order. It is declared before the manager, which is handed a plain pointer
    // to it, and so outlives the manager.
    struct Listener : QorWindowListener
    {
        QStringList heard;
        void onWindowMaximize() override { heard << QStringLiteral("maximize"); }
        void onWindowUnmaximize() override { heard << QStringLiteral("unmaximize"); }
    } listener;
    QorQtWindowManager manager;
    manager.addListener(&listener);
    manager.holdShow(std::chrono::hours(1));
    waitForResult(manager.show());
    // Asked for while the window is still held back; the maximized state has to last until the
    // release shows it.
    waitForResult(manager.maximize());
    manager.releaseShow();
    EXPECT_TRUE(manager.window()->isVisible());
    EXPECT_TRUE(waitForResult(manager.isMaximized()));

    // Goes to the widget directly and not through the manager, so the listener hears of it only if
    // the manager follows the window's own state changes.
    manager.window()->showNormal();
    EXPECT_FALSE(waitForResult(manager.isMaximized()));
    // One entry for each change: showing the held window must not report the maximizing a second
    // time.
    EXPECT_EQ(listener.heard, QStringList({QStringLiteral("maximize"), QStringLiteral("unmaximize")}));
    manager.removeListener(&listener);
}

TEST(QorScreenFitTest, KeepsTheWindowAndItsFrameWhollyInsideTheArea)
{
    // A 1366 x 768 screen under a 32 pixel panel; a frame with a 30 pixel title bar and 2 pixel borders.
    const QRectF screen(0, 32, 1366, 736);
    // QMarginsF takes left, top, right, bottom, so the 30 is the title bar.
    const QMarginsF frame(2, 30, 2, 2);
    // The same screen at scale 2 (683 x 384 logical pixels, the panel 16) and its frame.
    const QRectF scaled(0, 16, 683, 368);
    const QMarginsF scaledFrame(1, 15, 1, 1);
    // Client and expected are rectangles without the frame, while the area must hold the frame
    // too. With the title bar under the panel, 40 - 30 = 10 lies above 32, so the client moves
    // down to 32 + 30 = 62. For the window that is too tall, the height shrinks to 736 - 30 - 2 =
    // 704. Over the right edge without a frame, x becomes 1366 - 455 = 911.
    const struct
    {
        const char* name;
        QRectF client;
        QMarginsF frame;
        QRectF area;
        QRectF expected;
    } cases[] = {
        {"fits", {100, 70, 455, 665}, frame, screen, {100, 70, 455, 665}},
        {"fits to the last pixel", {100, 101, 455, 665}, frame, screen, {100, 101, 455, 665}},
        {"the title bar under the panel", {100, 40, 455, 665}, frame, screen, {100, 62, 455, 665}},
        {"taller than the screen with its frame", {0, 0, 455, 736}, frame, screen, {2, 62, 455, 704}},
        {"the default window at scale 2", {0, 16, 455, 665}, scaledFrame, scaled, {1, 31, 455, 352}},
        {"over the right edge", {1200, 100, 455, 665}, {}, screen, {911, 100, 455, 665}},
        {"no frame known yet", {-50, 0, 455, 665}, {}, screen, {0, 32, 455, 665}},
    };
    for (const auto& fit : cases) {
        // Names the failing row, since the expectation below is the same line for all of them.
        SCOPED_TRACE(fit.name);
        EXPECT_EQ(keptInside(fit.client, fit.frame, fit.area), fit.expected);
    }
}

} // namespace

/*
 * Runs the whole application window on a fake window manager and a preferences file in a temporary
 * folder. The fixture builds and shows the root widget, and each test then finds parts of it by
 * type or object name. The tests cover the shared objects reachable from the main screen, the
 * frame, moving between pages by key and mouse, the return of focus, and the colours of the first
 * picture. Rebuilds and page changes are queued, so a test has to let the event loop run before it
 * looks at their result.
 */
#include "QorScreenshotFolder.h"
#include "QorTestWaits.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkTimeTrackerApp.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/layout/QorMinSizeContainer.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/pages/QorAboutInfo.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorBusyModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorViewContext.h"
#include "support/QorFakeWindowManager.h"
#include "support/ScreenLook.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;

namespace {

class WorkTimeTrackerAppTest : public ::testing::Test
{
protected:
    WorkTimeTrackerAppTest()
    {
        // Built in the constructor's body, when the temporary folder and the fake window manager
        // already exist. The preferences lie in that folder, so no test sees a user's settings or
        // those of another test.
        root.reset(WorkTimeTrackerApp::root(std::make_unique<ApplicationImpl>(
            QorKeyValueStore(folder.filePath(QStringLiteral("preferences.json"))))));
        root->resize(455, 665);
        root->show();
        settle();
    }

    // Lets queued rebuilds and page set-ups run.
    static void settle()
    {
        // One queued call may queue the next, so a single pass would not be enough for a chain of
        // them.
        for (int i = 0; i < 5; ++i)
            QTest::qWait(0);
    }

    // Looked up anew on each call, and null if the screen is not there.
    QWidget* home() const { return root->findChild<QWidget*>(QStringLiteral("WorkTimeTrackerScreen")); }

    QTemporaryDir folder;
    QorFakeWindowManager windowManager;
    // Declared last and so destroyed first, while the window manager and the folder are still
    // there.
    std::unique_ptr<QWidget> root;
};

// maybeOf gives null when no object of this type is provided at the position, so a missing one
// fails a check.
template <class T> bool found(const QWidget* position)
{
    return QorProvider<T>::maybeOf(position) != nullptr;
}

TEST_F(WorkTimeTrackerAppTest, TheNineSharedObjectsAreFoundFromTheMainScreen)
{
    const QWidget* screen = home();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(found<IApplication>(screen));
    EXPECT_TRUE(found<QorCustomerThemeModel>(screen));
    EXPECT_TRUE(found<QorCustomerSchemeModel>(screen));
    EXPECT_TRUE(found<QorDarkModeModel>(screen));
    EXPECT_TRUE(found<QorLocaleModel>(screen));
    EXPECT_TRUE(found<QorBusyModel>(screen));
    EXPECT_TRUE(found<QorViewContext>(screen));
    EXPECT_TRUE(found<QorScaffoldModel>(screen));
    EXPECT_TRUE(found<QorBuildVersion>(screen));
    // Being found is not enough for these two: the values they hold must be right as well.
    EXPECT_EQ(*QorProvider<QorViewContext>::maybeOf(screen), QorViewContext::app);
    EXPECT_EQ(*QorProvider<QorBuildVersion>::maybeOf(screen), QorBuildVersion::current());
}

TEST_F(WorkTimeTrackerAppTest, TheFrameHoldsTheMainScreenInTheMinimumSizeContainer)
{
    auto* container = root->findChild<QorMinSizeContainer*>(QStringLiteral("minSizeContainer"));
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isAncestorOf(home()));
    auto* frame = root->findChild<QorApp*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Qor - work time tracker"));
    EXPECT_EQ(frame->objectName(), QStringLiteral("QorCustomerTheme.neutral"));

    // A theme change rebuilds the root but keeps the frame and its window state.
    QorProvider<QorCustomerThemeModel>::maybeOf(home())->notifyListeners();
    // The rebuild is queued by the notification and runs here. The same pointer afterwards shows
    // that the frame was kept, not replaced by an equal one.
    QTest::qWait(0);
    EXPECT_EQ(root->findChild<QorApp*>(), frame);
}

TEST_F(WorkTimeTrackerAppTest, F1OpensTheAboutPageWhoseLicenceTilesOpenTheLicences)
{
    auto* frame = root->findChild<QorApp*>();
    QTest::keyClick(frame, Qt::Key_F1);
    settle();
    QorNavigator* navigator = frame->navigator();
    ASSERT_EQ(navigator->currentRouteName(), QStringLiteral("/about"));
    const QList<QWidget*> tiles =
        navigator->currentPage()->findChildren<QWidget*>(QStringLiteral("license.tile"));
    // Fatal, since first() on an empty list is undefined.
    ASSERT_FALSE(tiles.isEmpty());

    QTest::mouseClick(tiles.first(), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator->currentRouteName(), QStringLiteral("/license"));
    EXPECT_TRUE(navigator->currentPage()->isVisible());
    // Back to the about page, so that the second half can open the licences by keyboard from
    // there.
    navigator->pop();
    settle();

    // The keyboard and screen readers open them too: a named button that Tab reaches and Enter presses.
    QWidget* tile = navigator->currentPage()->findChildren<QWidget*>(QStringLiteral("license.tile")).first();
    const QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(tile);
    EXPECT_EQ(readable->role(), QAccessible::Button);
    EXPECT_FALSE(readable->text(QAccessible::Name).isEmpty());
    // The policy is a set of flags, so this tests the Tab bit and also accepts policies that allow
    // clicks.
    EXPECT_TRUE(tile->focusPolicy() & Qt::TabFocus);
    tile->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile, Qt::Key_Return);
    // Polls for the route rather than counting passes of the event loop.
    ASSERT_TRUE(
        test::eventually([&] { return navigator->currentRouteName() == QStringLiteral("/license"); }));
}

TEST_F(WorkTimeTrackerAppTest, BackFromAPageReturnsTheFocusWhereItWas)
{
    root->activateWindow();
    // A widget becomes the application's focus widget only in an active window, and activation may
    // come some time after the request.
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    // The focus and the colour belong to the inner kit button, not to the QorButton around it.
    QorKitButton* start = root->findChild<QorButton*>(QStringLiteral("button.start"))->kitButton();
    start->setFocus(Qt::MouseFocusReason);
    const QColor green = start->currentBackground();

    auto* navigator = root->findChild<QorApp*>()->navigator();
    // The push is started without waiting for its result, so the test goes on while the page is
    // open.
    startUnawaited(navigator->pushNamed(QStringLiteral("/about"), QorAboutInfo{QStringLiteral("Qor")}));
    // Focus moves to the page with the Tab reason, so that going back has to restore both the
    // widget and its look.
    navigator->currentPage()->findChild<QWidget*>(QStringLiteral("page.back"))->setFocus(Qt::TabFocusReason);
    navigator->pop();
    EXPECT_EQ(QApplication::focusWidget(), start);
    // Not focused as if by Tab, so it keeps its own colour rather than the focus look.
    EXPECT_EQ(start->currentBackground(), green);
}

// The started window as a user first sees it: idle, only Start lit. QOR_RENEW_SCREENSHOTS=1
// saves the picture beside the screen's committed ones.
TEST_F(WorkTimeTrackerAppTest, ThePictureOfTheStartedWindowShowsAnIdleTimer)
{
    // Holds the folder the picture is saved to; QOR_SCREENSHOTS is a macro that the build has to
    // define as a string.
    const test::QorScreenshotFolder pictures(QStringLiteral(QOR_SCREENSHOTS));
    ASSERT_TRUE(pictures.isValid());
    const QImage shot = root->grab().toImage();
    ASSERT_TRUE(shot.save(pictures.filePath(QStringLiteral("work-time-tracker.png"))));

    const QWidget* card = root->findChild<QWidget*>(QStringLiteral("timerCard"));
    ASSERT_NE(card, nullptr);
    // Sampled 3 pixels below the card's top edge, halfway across.
    EXPECT_EQ(test::colourAt(shot, root.get(), card, QPoint(card->width() / 2, 3)),
              ScreenPalette::blue.color());
    const auto fill = [&](const char* name) {
        return test::buttonFill(shot, root.get(), root->findChild<QorButton*>(QLatin1String(name)));
    };
    // Only Start has its full colour; the three buttons that do nothing for an idle timer must be
    // pale.
    EXPECT_EQ(fill("button.start"), ScreenPalette::green.color());
    for (const char* name : {"button.pause", "button.resume", "button.reset"})
        EXPECT_TRUE(test::isPale(fill(name))) << name;
}

} // namespace

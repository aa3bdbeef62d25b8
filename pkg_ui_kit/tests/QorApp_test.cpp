/*
 * Drives the app frame through a fake window manager and checks what it does in response. Resizes,
 * moves and maximizing go in through the fake, and the writes that follow after a debounce are
 * read back from a recording application. Other tests cover closing with and without a guard, a
 * change of locale, named routes and the build version footer. The debounce runs in real time, so
 * a test first waits for the expected writes and, where it must show that no more come, waits past
 * the debounce as well.
 */
#include "QorTestWaits.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core/QorWaitFor.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/version/QorBuildVersionText.h"
#include "support/QorFakeWindowManager.h"
#include "support/ShellFixture.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace qor;
using namespace qor::test;
using qor::test::eventually;
using qor::test::runPast;

namespace {

// A frame below the shared models, with the window manager replaced by the recording fake.
class QorAppTest : public ::testing::Test
{
protected:
    // The locale is fixed before the frame exists, so the texts it loads do not depend on the
    // machine. The final wait gives the event loop one turn, so work queued during construction is
    // done before a test starts.
    QorAppTest()
    {
        QorIntl::setDefaultLocale(QStringLiteral("en_US"));
        frame = new QorApp(QStringLiteral("Qor - work time tracker"), new QWidget, {QorUiText::delegate()});
        root.reset(provideShellModels(frame, application));
        root->resize(500, 700);
        root->show();
        QTest::qWait(0);
    }
    // The default locale is static and would outlast the fixture, so it is cleared for the tests
    // that follow.
    ~QorAppTest() override { QorIntl::setDefaultLocale(std::nullopt); }

    ::testing::AssertionResult writesReach(int count) const
    {
        // Passes as soon as there are at least this many writes. It cannot show that no further
        // write follows; for that the tests compare the whole list or also call runPast.
        return eventually([&] { return application->writes.size() >= count; });
    }

    // Members are destroyed in reverse order, so root goes first and takes the frame with it while
    // the application and the window manager still exist. Keep root last and windowManager first.
    QorFakeWindowManager windowManager;
    std::shared_ptr<RecordingApplication> application = std::make_shared<RecordingApplication>();
    QorApp* frame;
    std::unique_ptr<QWidget> root;
};

TEST_F(QorAppTest, ListensAndPreventsCloseWhileItLives)
{
    EXPECT_TRUE(windowManager.hasListener(frame));
    EXPECT_TRUE(windowManager.preventClose());
    // The frame dies with root. From here its pointer serves as an address to look up and must not
    // be dereferenced.
    root.reset();
    EXPECT_FALSE(windowManager.hasListener(frame));
    EXPECT_FALSE(windowManager.preventClose());
}

TEST_F(QorAppTest, TheFirstResizeAndEarlierMovesAreNotStored)
{
    windowManager.moveTo({30, 40});
    // The first resize counts as the restoring of the stored size: it sets sizeRestored but is not
    // written back.
    windowManager.resizeTo({600, 800});
    EXPECT_TRUE(frame->sizeRestored());
    // Waiting out the longer of the two debounces means a pending store of either kind would have
    // shown up by now.
    ASSERT_TRUE(runPast(std::max(QorApp::kSizeDebounce, QorApp::kPositionDebounce)));
    EXPECT_TRUE(application->writes.isEmpty());
}

TEST_F(QorAppTest, StoresSizeAndPositionTruncatedTowardZero)
{
    // Uses up the first resize, which is never stored, so that the next one counts. Other tests
    // here start the same way.
    windowManager.resizeTo({600, 800});
    windowManager.resizeTo({455.9, 700.2});
    windowManager.moveTo({-12.7, 30.9});

    // One size and one position make two writes each. Truncation shows in the negative offset:
    // -12.7 becomes -12, where rounding down would give -13. The frame itself still remembers the
    // size with its fractions.
    ASSERT_TRUE(writesReach(4));
    EXPECT_EQ(application->writes,
              QStringList({QStringLiteral("window.width=455"), QStringLiteral("window.height=700"),
                           QStringLiteral("window.dx=-12"), QStringLiteral("window.dy=30")}));
    EXPECT_EQ(frame->lastStoredSize(), QSizeF(455.9, 700.2));
}

TEST_F(QorAppTest, ABurstOfResizesIsStoredOnceAndTheSameSizeNeverTwice)
{
    // The burst arrives before the event loop runs again, so no store can fall between its
    // events however busy the machine is; the debouncer's own test covers the restart in time.
    windowManager.resizeTo({600, 800});
    // Twenty resizes, 700 to 719, must leave one width and one height, both from the last event.
    for (int width = 700; width < 720; ++width)
        windowManager.resizeTo({double(width), 800});
    ASSERT_TRUE(writesReach(2));
    ASSERT_TRUE(runPast(QorApp::kSizeDebounce));
    EXPECT_EQ(application->writes,
              QStringList({QStringLiteral("window.width=719"), QStringLiteral("window.height=800")}));

    // Equal to the last stored size, so the debounce may run out but nothing is written.
    windowManager.resizeTo({719, 800});
    ASSERT_TRUE(runPast(QorApp::kSizeDebounce));
    EXPECT_EQ(application->writes.size(), 2);
}

TEST_F(QorAppTest, AMaximizedWindowIsStoredAsSuchAndKeepsTheGeometryItReturnsTo)
{
    windowManager.resizeTo({600, 800});
    windowManager.setMaximized(true);
    // Size and position reported while maximized belong to the maximized state. Storing them would
    // overwrite the geometry the window returns to, so the flag is the sole write.
    windowManager.resizeTo({1920, 1053});
    windowManager.moveTo({0, 27});
    ASSERT_TRUE(writesReach(1));
    ASSERT_TRUE(runPast(std::max(QorApp::kSizeDebounce, QorApp::kPositionDebounce)));
    EXPECT_EQ(application->writes, QStringList({QStringLiteral("window.maximized=true")}));

    windowManager.setMaximized(false);
    windowManager.resizeTo({600, 800});
    ASSERT_TRUE(writesReach(2));
    EXPECT_EQ(application->writes.back(), QStringLiteral("window.maximized=false"));
}

TEST_F(QorAppTest, ACloseRequestDestroysTheWindowAtOnce)
{
    windowManager.resizeTo({600, 800});
    // Leaves a store pending. The checks below follow with no turn of the event loop, so the
    // window must be destroyed within requestClose itself.
    windowManager.resizeTo({700, 800});
    windowManager.requestClose();
    EXPECT_TRUE(windowManager.isDestroyed());
    EXPECT_TRUE(application->writes.isEmpty()) << "no wait for the pending store";
}

// What must be done before the program ends runs once, with the window already gone from the
// screen, and only then is the window destroyed; a second request meanwhile changes nothing.
TEST_F(QorAppTest, AGuardedCloseHidesTheWindowAndDestroysItOnceTheGuardIsDone)
{
    // The guard sleeps for 50 ms, which holds open the state between hidden and destroyed. The
    // quit request falls into that gap, and the counter shows that it did not start the guard
    // again.
    int guards = 0;
    frame->setCloseGuard([&guards] {
        ++guards;
        return QCoro::sleepFor(std::chrono::milliseconds(50));
    });
    windowManager.requestClose();
    EXPECT_FALSE(root->isVisible());
    EXPECT_FALSE(windowManager.isDestroyed());
    windowManager.requestQuit();
    ASSERT_TRUE(eventually([&] { return windowManager.isDestroyed(); }));
    EXPECT_EQ(guards, 1);
}

TEST_F(QorAppTest, ALocaleChangeReloadsTheTextsAndKeepsTheWindowState)
{
    windowManager.resizeTo({600, 800});
    EXPECT_EQ(QorUiText::of(frame->navigator()).toggleSidebar(), QStringLiteral("Toggle sidebar"));

    QorProvider<QorLocaleModel>::maybeOf(frame)->setLocale(QStringLiteral("nl_NL"));
    QTest::qWait(0);

    EXPECT_EQ(QorUiText::of(frame->navigator()).toggleSidebar(), QStringLiteral("Zijbalk omschakelen"));
    EXPECT_EQ(frame->localizations()->locale(), QLocale(QStringLiteral("nl_NL")));
    // Were this flag lost in the reload, the next resize would be taken for the first one again
    // and not be stored.
    EXPECT_TRUE(frame->sizeRestored());
}

TEST_F(QorAppTest, NamedRoutesOpenAndCloseAbovetheHome)
{
    auto* navigator = frame->navigator();
    bool closed = false;
    // The coroutine gets its values as parameters, not captures. The lambda is a temporary that is
    // gone after this statement, while the parameters live in the coroutine frame until pop
    // resumes it. The task starts at once, so the route is already current on the next line.
    auto opened = [](QorNavigator* navigator, bool& closed) -> QCoro::Task<> {
        co_await navigator->pushNamed(QStringLiteral("/failed"));
        closed = true;
    }(navigator, closed);
    EXPECT_EQ(navigator->currentRouteName(), QStringLiteral("/failed"));
    auto* back = navigator->currentPage()->findChild<QorButton*>(QStringLiteral("page.back"));
    ASSERT_NE(back, nullptr);
    QTest::qWait(0);
    EXPECT_EQ(back->kitButton()->accessibleName(), QStringLiteral("Back"));
    navigator->pop();
    QTest::qWait(0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(navigator->currentRouteName(), QStringLiteral("/"));

    // An unknown name fails the push and leaves the stack as it was.
    EXPECT_THROW(waitForResult(navigator->pushNamed(QStringLiteral("/nowhere"))), std::invalid_argument);
    EXPECT_EQ(navigator->currentRouteName(), QStringLiteral("/"));
}

TEST(QorBuildVersionTextTest, JoinsTheThreeTextsWithBullets)
{
    EXPECT_EQ(QorBuildVersionText::textOf(QorBuildVersion()),
              QStringLiteral("Build 1970-01-01 - 00:00:00 • Revision 0 • Version 0.0.0"));
    EXPECT_EQ(QorBuildVersionText::textOf(
                  QorBuildVersion(QStringLiteral("qor"), QStringLiteral("Build 2026-02-17 - 01:09:08"),
                                  QStringLiteral("Revision 41342"), QStringLiteral("Version 0.0.3"))),
              QStringLiteral("Build 2026-02-17 - 01:09:08 • Revision 41342 • Version 0.0.3"));

    // The footer is placed below a provider that supplies the version it shows; root owns both.
    auto* footer = new QorBuildVersionText;
    std::unique_ptr<QWidget> root(
        new QorProvider<QorBuildVersion>([](QWidget*) { return QorBuildVersion(); }, {}, footer));
    root->show();
    QTest::qWait(0);
    auto* text = footer->findChild<QorText*>(QStringLiteral("buildVersion.text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QorBuildVersionText::textOf(QorBuildVersion()));
    EXPECT_TRUE(text->isDimmed());
}

} // namespace

/*
 * Checks how the window gets its size and place at the start, from cookies in a temporary
 * preferences file. The fake window manager records each call as text, and the tests compare those
 * texts. setUpWindow applies the geometry twice: first as stored, then raised to a lower bound and
 * fitted to the screen. The last test calls that fitting step, fitToScreens, directly with made-up
 * screens.
 */
#include "QorTestPrinters.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/WorkTimeTrackerEntry.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "support/QorFakeWindowManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <qcoro/qcorotask.h>

using namespace qor;

namespace {

// One row of stored cookies and the calls they should lead to. Sizes and positions are written
// exactly as the fake window manager records them, as in "setSize(455x665)".
struct GeometryCase
{
    const char* name;
    std::map<QString, QString> cookies;
    QString firstSize;
    QString secondSize;
    QString position;
    // When the second set-up moves the window; the first always takes the stored place.
    QString secondPosition = {};
};

// One fixture serves both kinds of test. Those written with TEST_F have no parameter and must not
// call GetParam.
class WorkTimeTrackerEntryTest : public ::testing::TestWithParam<GeometryCase>
{
protected:
    // Waits for each cookie in turn, so all of them are stored before the window is set up.
    void store(const std::map<QString, QString>& cookies)
    {
        for (const auto& [key, value] : cookies)
            QCoro::waitFor(application.setCookie(key, value));
    }

    QTemporaryDir folder;
    // Declared after the folder because its initializer asks the folder for a path.
    ApplicationImpl application{QorKeyValueStore(folder.filePath(QStringLiteral("preferences.json")))};
    QorFakeWindowManager windowManager;
};

TEST_F(WorkTimeTrackerEntryTest, FirstStartOpensAtTheDefaultSizeAtTheOrigin)
{
    QCoro::waitFor(WorkTimeTrackerEntry::setUpWindow(application));

    // The whole sequence is compared, so the order counts: the first round sets the position and
    // then the size, the second the size and then the position. With nothing stored, both rounds
    // use 455 x 665 at 0,0.
    EXPECT_EQ(windowManager.calls(),
              QStringList({QStringLiteral("waitUntilReadyToShow(size=455x665)"), QStringLiteral("show"),
                           QStringLiteral("focus"), QStringLiteral("setPosition(0,0)"),
                           QStringLiteral("setSize(455x665)"), QStringLiteral("ensureInitialized"),
                           QStringLiteral("waitUntilReadyToShow(size=none)"), QStringLiteral("show"),
                           QStringLiteral("focus"), QStringLiteral("setSize(455x665)"),
                           QStringLiteral("setPosition(0,0)")}));
    // One entry for each of the two rounds; both must carry the title and the normal title bar,
    // and keep the window in the taskbar.
    ASSERT_EQ(windowManager.appliedOptions().size(), 2u);
    for (const auto& options : windowManager.appliedOptions()) {
        EXPECT_EQ(options.title, QStringLiteral("Qor - work time tracker"));
        EXPECT_FALSE(options.skipTaskbar);
        EXPECT_EQ(options.titleBarStyle, QorTitleBarStyle::normal);
    }
    EXPECT_TRUE(windowManager.isVisible());
}

TEST_F(WorkTimeTrackerEntryTest, AWindowClosedMaximizedComesBackMaximizedOverItsNormalGeometry)
{
    // Both passes share one store, so the second also shows that a stored "false" takes the place
    // of the earlier "true".
    for (const bool maximized : {true, false}) {
        SCOPED_TRACE(maximized);
        store({{QStringLiteral("window.width"), QStringLiteral("500")},
               {QStringLiteral("window.height"), QStringLiteral("700")},
               {QStringLiteral("window.maximized"),
                maximized ? QStringLiteral("true") : QStringLiteral("false")}});
        // Drops what the pass before recorded; otherwise its maximize call would be counted again.
        windowManager.clearCalls();

        waitForResult(WorkTimeTrackerEntry::setUpWindow(application));

        const QStringList calls = windowManager.calls();
        // Maximizing comes last, over a normal size and position that are already set, so the
        // window has 500 x 700 to go back to.
        EXPECT_EQ(calls.back(), maximized ? QStringLiteral("maximize") : QStringLiteral("setPosition(0,0)"));
        EXPECT_EQ(calls.count(QStringLiteral("maximize")), maximized ? 1 : 0);
        EXPECT_TRUE(calls.contains(QStringLiteral("setSize(500x700)")));
    }
}

TEST_F(WorkTimeTrackerEntryTest, ACookieStoredAsAnotherTypeCountsAsMissing)
{
    // Written past the application, which already exists at this point, so the 700 expected below
    // shows that the content is read later than that.
    QFile file(folder.filePath(QStringLiteral("preferences.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"window.dx": 12, "window.width": 1.5, "window.height": "700"})");
    file.close();

    waitForResult(WorkTimeTrackerEntry::setUpWindow(application));

    // The number 1.5 is ignored and the width falls back to 455, while the string "700" is used.
    // One bad cookie does not spoil the others.
    EXPECT_EQ(windowManager.calls().filter(QStringLiteral("setSize")),
              QStringList({QStringLiteral("setSize(455x700)"), QStringLiteral("setSize(455x700)")}));
    EXPECT_EQ(windowManager.calls().filter(QStringLiteral("setPosition")),
              QStringList({QStringLiteral("setPosition(0,0)"), QStringLiteral("setPosition(0,0)")}));
}

TEST_P(WorkTimeTrackerEntryTest, TheSecondSetUpRaisesTheStoredSizeToTheLowerBound)
{
    const auto& param = GetParam();
    store(param.cookies);

    QCoro::waitFor(WorkTimeTrackerEntry::setUpWindow(application));

    // Leaves two entries, one from each round, in the order they were made.
    QStringList sizes = windowManager.calls().filter(QStringLiteral("setSize"));
    QStringList positions = windowManager.calls().filter(QStringLiteral("setPosition"));
    EXPECT_EQ(sizes, QStringList({param.firstSize, param.secondSize}));
    // An empty secondPosition means that the second round keeps the first one's place.
    EXPECT_EQ(positions,
              QStringList(
                  {param.position, param.secondPosition.isEmpty() ? param.position : param.secondPosition}));
    // The window is already announced at the stored size, before the lower bound applies. The
    // expected text is made from firstSize: "setSize(300x400)" becomes
    // "waitUntilReadyToShow(size=300x400)". The copy is needed because replace changes the string
    // it is called on.
    EXPECT_EQ(windowManager.calls().filter(QStringLiteral("waitUntilReadyToShow")).front(),
              QString(param.firstSize)
                  .replace(QStringLiteral("setSize("), QStringLiteral("waitUntilReadyToShow(size=")));
}

// The second size is at least 455 x 665 and at most the 800 x 800 screen, so 300 x 400 grows and
// 1200 x 900 shrinks. The place then moves only as far as the size demands: 790 x 780 at 100,50
// ends at 800 - 790 = 10 and 800 - 780 = 20. Values that are no numbers fall back one by one, the
// width to 455 and dy to 0, while -12 is a valid dx that the second round brings to 0. The names
// become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    StoredGeometry, WorkTimeTrackerEntryTest,
    ::testing::Values(GeometryCase{"Nothing",
                                   {},
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"TooSmall",
                                   {{QStringLiteral("window.width"), QStringLiteral("300")},
                                    {QStringLiteral("window.height"), QStringLiteral("400")}},
                                   QStringLiteral("setSize(300x400)"),
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"LargeAndPlaced",
                                   {{QStringLiteral("window.width"), QStringLiteral("790")},
                                    {QStringLiteral("window.height"), QStringLiteral("780")},
                                    {QStringLiteral("window.dx"), QStringLiteral("100")},
                                    {QStringLiteral("window.dy"), QStringLiteral("50")}},
                                   QStringLiteral("setSize(790x780)"),
                                   QStringLiteral("setSize(790x780)"),
                                   QStringLiteral("setPosition(100,50)"),
                                   // Wholly on the screen, moved no further than it must.
                                   QStringLiteral("setPosition(10,20)")},
                      // The test platform's one screen is 800 x 800.
                      GeometryCase{"LargerThanTheScreen",
                                   {{QStringLiteral("window.width"), QStringLiteral("1200")},
                                    {QStringLiteral("window.height"), QStringLiteral("900")},
                                    {QStringLiteral("window.dx"), QStringLiteral("100")},
                                    {QStringLiteral("window.dy"), QStringLiteral("50")}},
                                   QStringLiteral("setSize(1200x900)"),
                                   QStringLiteral("setSize(800x800)"),
                                   QStringLiteral("setPosition(100,50)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"AbsurdlyLarge",
                                   {{QStringLiteral("window.width"), QStringLiteral("99999999")},
                                    {QStringLiteral("window.height"), QStringLiteral("99999999")}},
                                   QStringLiteral("setSize(99999999x99999999)"),
                                   QStringLiteral("setSize(800x800)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"OffEveryScreen",
                                   {{QStringLiteral("window.dx"), QStringLiteral("-5000")},
                                    {QStringLiteral("window.dy"), QStringLiteral("-5000")}},
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setSize(455x665)"),
                                   QStringLiteral("setPosition(-5000,-5000)"),
                                   QStringLiteral("setPosition(0,0)")},
                      GeometryCase{"WidthNotANumber",
                                   {{QStringLiteral("window.width"), QStringLiteral("abc")},
                                    {QStringLiteral("window.height"), QStringLiteral("700")},
                                    {QStringLiteral("window.dx"), QStringLiteral("-12")},
                                    {QStringLiteral("window.dy"), QStringLiteral("x")}},
                                   QStringLiteral("setSize(455x700)"),
                                   QStringLiteral("setSize(455x700)"),
                                   QStringLiteral("setPosition(-12,0)"),
                                   QStringLiteral("setPosition(0,0)")}),
    [](const auto& info) { return std::string(info.param.name); });

// fitToScreens gets the screen areas as an argument, so layouts can be tried here that the test
// platform does not have.
TEST(WorkTimeTrackerEntryFit, PutsTheWindowWhollyOnAScreenThereIsNow)
{
    // A 1920 x 1080 laptop screen under a 27 pixel panel, and a monitor to its right.
    const QRectF laptop(0, 27, 1920, 1053);
    // It begins where the laptop ends, at x = 1920, and has no panel, so its top is 0.
    const QRectF monitor(1920, 0, 1280, 1024);
    // The size is cut to the screen first and the place follows from the result. The laptop area
    // ends at 1920 and at 27 + 1053 = 1080, so a 600 x 700 window at 1500,600 moves to 1920 - 600
    // = 1320 and 1080 - 700 = 380. With the monitor gone, 1500 x 1100 is cut to 1053 high and
    // moves to 1920 - 1500 = 420.
    const struct
    {
        const char* name;
        QPointF position;
        QSizeF size;
        // With two screens the window stays on the one it lies on: at 2000,100 that is the
        // monitor, so it is cut to 1280 x 1024. Far off to the left of both it comes to the
        // laptop. An empty list leaves position and size as they were, even at -5000.
        QList<QRectF> areas;
        QRectF expected;
    } cases[] = {
        {"fits as stored", {100, 50}, {1200, 900}, {laptop}, {100, 50, 1200, 900}},
        {"partly off the screen", {-100, -20}, {600, 700}, {laptop}, {0, 27, 600, 700}},
        {"over the right and bottom edges", {1500, 600}, {600, 700}, {laptop}, {1320, 380, 600, 700}},
        // Brought down to the screen, it also moves onto it, below the panel.
        {"larger than the screen", {0, 0}, {99999999, 99999999}, {laptop}, {0, 27, 1920, 1053}},
        {"larger than the monitor it opens on",
         {2000, 100},
         {1500, 1100},
         {laptop, monitor},
         {1920, 0, 1280, 1024}},
        {"taller than the screen, placed low", {-100, 500}, {1000, 4000}, {laptop}, {0, 27, 1000, 1053}},
        {"the monitor was unplugged", {2000, 100}, {1500, 1100}, {laptop}, {420, 27, 1500, 1053}},
        {"far off to the left", {-5000, -5000}, {455, 665}, {laptop, monitor}, {0, 27, 455, 665}},
        // The default window on 1366 x 768 at scale 2 (683 x 384 logical pixels under a panel): the
        // content scrolls instead of the footer hanging below the screen.
        {"a screen below the lower bound", {0, 0}, {455, 665}, {{0, 12, 683, 372}}, {0, 12, 455, 372}},
        {"no screens known", {-5000, 10}, {1200, 900}, {}, {-5000, 10, 1200, 900}},
    };
    // The checks do not stop at a failure, so one run shows every layout that is wrong, each with
    // its name.
    for (const auto& fitCase : cases) {
        EXPECT_EQ(WorkTimeTrackerEntry::fitToScreens(fitCase.position, fitCase.size, fitCase.areas),
                  fitCase.expected)
            << fitCase.name;
    }
}

} // namespace

/*
 * Tests the scaffold's drawer at two levels: the model that holds open flags, measured widths and
 * the icons-only preference, and the widget that parks, slides and closes the drawer from that
 * model. A drawer is first measured out of sight, then parked left of the edge by its own width,
 * and slides to 0 when opened. Builds and measurements are queued, so the widget tests call
 * settle() after a change before they read positions. The icons-only tests share one stored
 * preference, which outlives each model.
 */
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace qor;
using namespace qor::test;
using namespace std::chrono_literals;

namespace {

// The model is constructed from the theme and the scheme, and members are initialized in the order
// they are declared, so those two must stay above it.
class QorScaffoldModelTest : public ::testing::Test
{
protected:
    QorCustomerThemeModel theme;
    QorCustomerSchemeModel scheme;
    QorScaffoldModel model{theme, scheme};
};

TEST_F(QorScaffoldModelTest, SettersNotifyOnlyOnChange)
{
    QSignalSpy spy(&model, &QorListenable::notified);

    // The drawer starts closed, so this changes nothing and stays silent.
    model.setIsDrawerOpen(false);
    EXPECT_EQ(spy.count(), 0);
    model.setDrawerWidth(200);
    model.setDrawerWidth(200);
    EXPECT_EQ(spy.count(), 1);
    model.setIsDrawerOpen(true);
    EXPECT_EQ(spy.count(), 2);
    // wasDrawerOpen is the value from before the latest set, here the initial false.
    EXPECT_FALSE(model.wasDrawerOpen());

    // The same value still moves the current one into wasDrawerOpen, silently.
    model.setIsDrawerOpen(true);
    EXPECT_TRUE(model.wasDrawerOpen());
    EXPECT_EQ(spy.count(), 2);

    model.setIsDrawerOpen(false);
    EXPECT_EQ(model.drawerWidth(), 0) << "a closed drawer is measured again";
    model.setIsSlideoutOpen(true);
    // The three are the first width, the opening and the closing. Resetting the width to 0 on
    // closing came with the closing's own notification.
    EXPECT_EQ(spy.count(), 3) << "the slide-out flag never notifies";
}

TEST_F(QorScaffoldModelTest, IconsOnlyCountsForTheDockedDrawerOfTheRootAndPersists)
{
    // The choice is kept although the getter still answers false: docking the drawer below brings
    // it out without setting it again.
    model.setFixedDrawerOnlyIcons(true);
    EXPECT_FALSE(model.fixedDrawerOnlyIcons()) << "not docked";
    model.setFixedDrawer(true);
    EXPECT_TRUE(model.fixedDrawerOnlyIcons());
    // Gives the write started by the setter a turn of the event loop before the stored value is
    // read back.
    QTest::qWait(0);
    EXPECT_EQ(QCoro::waitFor(QorPreferences::getBool(QorScaffoldModel::kFixedDrawerOnlyIconsKey)), true);

    // A second model built from the same theme and scheme knows the choice only from the
    // preferences, so load() must finish before it is asked.
    QorScaffoldModel reloaded{theme, scheme};
    QCoro::waitFor(reloaded.load());
    reloaded.setFixedDrawer(true);
    EXPECT_TRUE(reloaded.fixedDrawerOnlyIcons());

    auto inner = model.copyWith();
    EXPECT_FALSE(inner->rootScaffold());
    EXPECT_FALSE(inner->fixedDrawerOnlyIcons()) << "only the root scaffold docks its drawer";
    // The stored value is true at this point, so a write by the inner model would show up as false
    // below.
    inner->setFixedDrawerOnlyIcons(false);
    QTest::qWait(0);
    EXPECT_EQ(QCoro::waitFor(QorPreferences::getBool(QorScaffoldModel::kFixedDrawerOnlyIconsKey)), true)
        << "an inner model never writes the preference";
}

TEST_F(QorScaffoldModelTest, AnIconsOnlyChoiceStoredAsTextIsPassedOver)
{
    // Goes through the raw store to put text under a key that is otherwise read as a bool.
    waitForResult(
        QorKeyValueStore().setString(QorScaffoldModel::kFixedDrawerOnlyIconsKey, QStringLiteral("yes")));
    waitForResult(model.load());
    model.setFixedDrawer(true);
    EXPECT_FALSE(model.fixedDrawerOnlyIcons()) << "the initial value stays";
    // Replaces the text with a proper bool, so that it does not stay behind in the shared store.
    QCoro::waitFor(QorPreferences::set(QorScaffoldModel::kFixedDrawerOnlyIconsKey, false));
}

TEST_F(QorScaffoldModelTest, ThemeChangeClosesEverythingAndMeasuresAgain)
{
    model.setDrawerWidth(180);
    model.setIsDrawerOpen(true);
    model.setSlideoutWidth(50);
    // Created after the setters, so it counts only what the theme change causes.
    QSignalSpy spy(&model, &QorListenable::notified);

    // No theme value changes; the notification alone makes the model reset.
    theme.notifyListeners();

    EXPECT_FALSE(model.isDrawerOpen());
    // A plain setIsDrawerOpen(false) would leave true here, since it moves the old value over. The
    // reset clears both flags.
    EXPECT_FALSE(model.wasDrawerOpen());
    EXPECT_EQ(model.drawerWidth(), 0);
    EXPECT_EQ(model.slideoutWidth(), 0);
    // Four values were reset, yet listeners are told once.
    EXPECT_EQ(spy.count(), 1);
}

// Lets queued builds and measurements run.
void settle()
{
    // One turn may queue work for the next, such as a build that asks for a measurement, so a
    // single pass is not enough.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(0);
}

// A drawer of a fixed width inside a scaffold of 800 x 600.
class QorScaffoldTest : public ::testing::Test
{
protected:
    QorScaffoldTest()
    {
        // The fixed size is set before the tree is shown, because the first measurement takes it
        // from there.
        drawer = new QLabel(QStringLiteral("drawer"));
        drawer->setFixedSize(drawerSize);
        scaffold = new QorScaffold(new QLabel(QStringLiteral("body")), {new QLabel(QStringLiteral("header"))},
                                   {}, drawer);
        // The returned widget is the top of the tree and the one pointer owned here. Its 800 x 600
        // is what the positions in the tests are based on.
        root.reset(provideShellModels(scaffold, nullptr));
        root->resize(800, 600);
        root->show();
        settle();
    }

    QWidget* barrier() const
    {
        // Looked up by object name on each call, so no pointer is kept across rebuilds.
        return scaffold->findChild<QWidget*>(QStringLiteral("drawer.dynamic.barrier"));
    }
    QWidget* drawerBox() const { return scaffold->findChild<QWidget*>(QStringLiteral("drawer.dynamic")); }
    QPropertyAnimation* drawerAnimation() const { return drawerBox()->findChild<QPropertyAnimation*>(); }

    QSize drawerSize{200, 100};
    QWidget* drawer;
    QorScaffold* scaffold;
    std::unique_ptr<QWidget> root;
};

TEST_F(QorScaffoldTest, OpensBySlidingInAndClosesAtOnceOnABarrierTap)
{
    auto& model = scaffold->model();
    EXPECT_EQ(model.drawerWidth(), 200) << "measured while parked";
    // Parked at minus its width: 200 wide gives -200, just past the left edge.
    EXPECT_EQ(scaffold->drawerLeft(), -200);
    // The first parking is not animated, so the drawer is not seen sliding out at start-up.
    EXPECT_EQ(scaffold->drawerDuration(), 0ms);
    EXPECT_FALSE(barrier()->isVisible());
    EXPECT_FALSE(drawer->isVisible());

    scaffold->openDrawer();
    settle();
    EXPECT_EQ(scaffold->drawerLeft(), 0);
    EXPECT_EQ(scaffold->drawerDuration(), 250ms);
    // The turns in settle() take far less than the 250 ms of the slide, so it is still under way
    // here. The end rectangle below combines the drawer's width of 200 with the scaffold's height
    // of 600.
    EXPECT_EQ(drawerAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(drawerAnimation()->endValue().toRect(), QRect(0, 0, 200, 600));
    EXPECT_TRUE(barrier()->isVisible());
    EXPECT_TRUE(drawer->isVisible());

    // A tap inside the drawer leaves it open.
    drawerAnimation()->setCurrentTime(250);
    QTest::mouseClick(drawer, Qt::LeftButton);
    settle();
    EXPECT_TRUE(model.isDrawerOpen());

    // x = 600 is well to the right of the 200 pixel drawer, so the tap meets the bare barrier.
    QTest::mouseClick(barrier(), Qt::LeftButton, {}, QPoint(600, 300));
    // Read before settle(): the model closes within the click, and the widgets follow in later
    // turns.
    EXPECT_FALSE(model.isDrawerOpen());
    settle();
    EXPECT_FALSE(drawer->isVisible()) << "the content goes at once";
    EXPECT_FALSE(barrier()->isVisible());
    // Measured again: the empty box moves off-screen to its parked place.
    EXPECT_EQ(scaffold->drawerLeft(), -200);
    EXPECT_EQ(scaffold->drawerDuration(), 250ms);
}

TEST_F(QorScaffoldTest, ADrawerReportingOneByOneStaysParkedAtTheFullWidth)
{
    drawer->setFixedSize(1, 1);
    auto& model = scaffold->model();
    // Width 0 means not measured and starts a new measurement. A 1 x 1 answer is not taken as a
    // width, so the model stays at 0 and the drawer is parked by the scaffold's whole width, 800.
    model.setDrawerWidth(0);
    settle();
    EXPECT_EQ(model.drawerWidth(), 0);
    EXPECT_EQ(scaffold->drawerLeft(), -800);
}

TEST(QorScaffoldLateDrawerTest, ADrawerGivenAfterTheFirstBuildIsParkedMeasuredAndOpens)
{
    auto* scaffold =
        new QorScaffold(new QLabel(QStringLiteral("body")), {new QLabel(QStringLiteral("header"))});
    std::unique_ptr<QWidget> root(provideShellModels(scaffold, nullptr));
    root->resize(800, 600);
    root->show();
    settle();
    scaffold->openDrawer();
    settle();
    EXPECT_FALSE(scaffold->model().isDrawerOpen()) << "nothing to open yet";

    auto* drawer = new QLabel(QStringLiteral("drawer"));
    drawer->setFixedSize(200, 100);
    // The scaffold is already built and shown, so the drawer has to go through the same measuring
    // and parking as one given to the constructor.
    scaffold->setDrawer(drawer);
    settle();
    EXPECT_EQ(scaffold->model().drawerWidth(), 200);
    EXPECT_EQ(scaffold->drawerLeft(), -200);
    EXPECT_FALSE(drawer->isVisible());
    // A scaffold takes one drawer. The rejected label has the first drawer as its parent, so it is
    // still deleted along with it.
    EXPECT_THROW(scaffold->setDrawer(new QLabel(QStringLiteral("second"), drawer)), std::logic_error);

    scaffold->openDrawer();
    settle();
    EXPECT_EQ(scaffold->drawerLeft(), 0);
    EXPECT_TRUE(drawer->isVisible());
    EXPECT_TRUE(scaffold->findChild<QWidget*>(QStringLiteral("drawer.dynamic.barrier"))->isVisible());
}

TEST(QorScaffoldKeyboardTest, TheOpenDrawerKeepsTheKeyboardAndEscapeGivesItBack)
{
    auto* menu = new QPushButton(QStringLiteral("menu"));
    auto* drawer = new QWidget;
    auto* first = new QPushButton(QStringLiteral("first"), drawer);
    auto* second = new QPushButton(QStringLiteral("second"), drawer);
    // Moves the second button clear of the first. Tab order follows the order in which the two
    // were created.
    second->move(0, 40);
    drawer->setFixedSize(200, 100);
    auto* scaffold = new QorScaffold(menu, {}, {}, drawer);
    std::unique_ptr<QWidget> root(provideShellModels(scaffold, nullptr));
    root->resize(800, 600);
    root->show();
    root->activateWindow();
    // Keyboard focus exists only in an active window; without this the focusWidget() checks would
    // fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    // Puts the focus behind the future barrier, so that the end of the test can tell whether it
    // comes back to the same widget.
    menu->setFocus(Qt::MouseFocusReason);

    scaffold->openDrawer();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), first);
    // isEnabledTo also sees a disabled ancestor below the root, so it does not matter at which
    // level the body is switched off.
    EXPECT_FALSE(menu->isEnabledTo(root.get())) << "what lies behind the barrier can be operated";
    // Tab and Shift+Tab go round the drawer's controls, never behind the barrier.
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier.
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), second);

    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(scaffold->model().isDrawerOpen());
    settle();
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_TRUE(menu->isEnabledTo(root.get()));
    EXPECT_EQ(QApplication::focusWidget(), menu);
    // Closed, Escape means nothing to the scaffold.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(scaffold->model().isDrawerOpen());
}

TEST(QorScaffoldLookupTest, ValuesAndLookupsBeforeTheFirstBuildAreProgrammingErrors)
{
    // Never shown and never given the shell models, so no build has run and there is no drawer
    // position to return.
    QorScaffold scaffold(new QWidget, {});
    EXPECT_THROW(scaffold.drawerLeft(), std::logic_error);
    QWidget stray;
    // The stray widget has no scaffold above it, and the lookup throws where it could have
    // returned null.
    EXPECT_THROW(QorScaffold::of(&stray), std::logic_error);
}

} // namespace

/*
 * Checks the tray of the work timer through what a user can read from it: menu entries, tooltip
 * lines and icon pixels. The fixture runs a tracker on a hand-set clock, so a test moves `now`,
 * fires the timer's tick or a transition, and then compares text. Transitions started from the
 * menu are not awaited there, so the tests wait for the resulting state before they look. The icon
 * tests need no tracker: they sample pixels of the drawn icons, the last one from a picture saved
 * to disk and read back.
 */
#include "QorScreenshotFolder.h"
#include "QorTestWaits.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursModel.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/app/WorkTimerTray.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core/QorWaitFor.h"
#include "support/Instants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;
using qor::test::at;
using namespace std::chrono_literals;

namespace {

// The tray over a timer without a connector; the menu's transitions go straight to the timer and
// the window actions are counted.
class WorkTimerTrayTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    void TearDown() override
    {
        // The tray was built over the tracker, so it goes before the tracker is disposed of.
        // `home` and `now`, which the tracker's callbacks read, still exist at this point.
        tray.reset();
        tracker.dispose();
    }

    WorkTimerTray& makeTray()
    {
        // The actions capture the fixture and return before the transition is known to be done;
        // callers wait on `tracker.state`. The closing `false` stands for a desktop without a
        // tray, so the menu and tooltip are tested without an icon.
        tray = std::make_unique<WorkTimerTray>(tracker,
                                               WorkTimerTray::Actions{
                                                   .start = [this] { startUnawaited(tracker.start()); },
                                                   .pause = [this] { startUnawaited(tracker.pause()); },
                                                   .resume = [this] { startUnawaited(tracker.resume()); },
                                                   .showWindow = [this] { ++windowShown; },
                                                   .about = [this] { ++aboutShown; },
                                               },
                                               false);
        return *tray;
    }

    // Searches by object name, not by label, so the lookup does not depend on the language of the
    // menu.
    QAction* action(const char* name) const
    {
        auto* found = tray->menu()->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The menu's entries as "label" or "(label)" when disabled, separators as "|".
    std::string menuEntries() const
    {
        QStringList entries;
        for (const QAction* entry : tray->menu()->actions())
            entries << (entry->isSeparator() ? QStringLiteral("|")
                        : entry->isEnabled() ? entry->text()
                                             : QLatin1Char('(') + entry->text() + QLatin1Char(')'));
        // One space joins the entries, so "Start (Pause) (Resume) | Show window About" is six
        // actions: three transitions, the separator and two window entries.
        return entries.join(QLatin1Char(' ')).toStdString();
    }

    void tickAt(QTime time)
    {
        // The clock moves first, because the tick makes the tracker read it. Emitting `timeout`
        // directly replaces a real second of waiting, and the posted events are delivered so that
        // queued updates are done before the caller looks.
        now = at(time);
        ASSERT_NE(tracker.timer(), nullptr);
        QMetaObject::invokeMethod(tracker.timer(), "timeout");
        QCoreApplication::sendPostedEvents();
    }

    QTemporaryDir home;
    // Declared before the tracker, whose clocks hold a reference to this very member. Assigning to
    // it therefore moves the wall clock and both steady clocks together, with no time slept.
    QorInstant now = at(QTime(8, 0));
    WorkTimeTracker tracker{[this] { return now; }, [] { return MultipressServer{}; },
                            [this] { return home.path(); }, test::followingClocks(now)};
    std::unique_ptr<WorkTimerTray> tray;
    int windowShown = 0;
    int aboutShown = 0;
};

TEST_F(WorkTimerTrayTest, MenuOffersWhatTheButtonsOfferAndDrivesTheTimer)
{
    makeTray();
    EXPECT_EQ(tray->trayIcon(), nullptr) << "no tray here: no icon";
    // The rows build on each other: each press is made in the state the row before it left, so
    // their order matters.
    const struct
    {
        const char* press;
        WorkState state;
        std::string entries;
    } steps[] = {
        {nullptr, WorkState::idle, "Start (Pause) (Resume) | Show window About"},
        {"tray.start", WorkState::running, "(Start) Pause (Resume) | Show window About"},
        {"tray.pause", WorkState::paused, "(Start) (Pause) Resume | Show window About"},
        {"tray.resume", WorkState::running, "(Start) Pause (Resume) | Show window About"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.press ? step.press : "initial");
        if (step.press)
            action(step.press)->trigger();
        // The press only starts the transition; reading the menu at once could still show the
        // entries of the previous state.
        ASSERT_TRUE(test::eventually([&] { return tracker.state.value() == step.state; }));
        EXPECT_EQ(menuEntries(), step.entries);
    }

    action("tray.showWindow")->trigger();
    action("tray.about")->trigger();
    EXPECT_EQ(windowShown, 1);
    EXPECT_EQ(aboutShown, 1);

    // A change of locale relabels the menu.
    // Installed while it is held, as the frame holds it.
    const std::any dutch = QorAppBinding::translations()->load(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The menu already exists with its English labels, so it is told to fetch them again. The
    // timer still runs, which leaves only Pauzeren enabled among the three transitions.
    tray->retranslate();
    EXPECT_EQ(menuEntries(), "(Starten) Pauzeren (Hervatten) | Venster tonen Over");
}

TEST_F(WorkTimerTrayTest, ToolTipTellsTimeWorkedAndLeftInWholeMinutes)
{
    makeTray();
    // Before any work the remaining time is the whole day: 38:30 a week over five days is 07:42.
    EXPECT_EQ(
        tray->toolTip(),
        QStringLiteral("Qor - work time tracker\nReady to start working\nWorked: 00:00\nRemaining: 07:42"));

    waitForResult(tracker.start());
    // Two minutes of ticks change the text twice, not every second.
    QStringList shown{tray->toolTip()};
    // 120 ticks give three texts: the one at the start, one at 08:01:00 and one at 08:02:00. This
    // also proves that both figures change on the same tick. Were the remaining time cut to
    // minutes on its own, it would fall to 07:41 at the first second, and five texts would be
    // listed.
    for (QTime time(8, 0, 1); time <= QTime(8, 2, 0); time = time.addSecs(1)) {
        tickAt(time);
        if (tray->toolTip() != shown.last())
            shown << tray->toolTip();
    }
    EXPECT_EQ(shown.size(), 3) << shown.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(shown.last(),
              QStringLiteral("Qor - work time tracker\nCurrently working\nWorked: 00:02\nRemaining: 07:40"));

    // Worked is 7:45:59, shown as 07:45. Past 07:42 the last line turns from remaining time into
    // overtime, 07:45 - 07:42 = 00:03, again without the seconds.
    tickAt(QTime(15, 45, 59));
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Qor - work time tracker\nCurrently working\nWorked: 07:45\nOvertime: 00:03"));

    // No tick follows this move of the clock, so the expected 07:46 and 00:04 depend on the pause
    // itself counting up to its own instant.
    now = at(QTime(15, 46));
    waitForResult(tracker.pause());
    // Installed while it is held, as the frame holds it.
    const std::any dutch = QorAppBinding::translations()->load(QLocale(QLocale::Dutch, QLocale::Netherlands));
    tray->retranslate();
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Qor - work time tracker\nWerk gepauzeerd\nGewerkt: 07:46\nOverwerk: 00:04"));
}

TEST_F(WorkTimerTrayTest, ToolTipAddsTheWeeksTotalOfTheLogsAndTheRunningTimer)
{
    // Last week's Friday is not this week's.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("worklogs")));
    // The tests' day, 2 March 2026, is a Monday, so this Friday is only three days back yet in
    // another week. Counting its eight hours would show 08:00 below instead of 00:00.
    QFile friday(home.filePath(QStringLiteral("worklogs/worklog_2026-02-27.txt")));
    ASSERT_TRUE(friday.open(QIODevice::WriteOnly));
    friday.write("START: 2026-02-27 08:00:00\nSTOP: 2026-02-27 16:00:00\n");
    // Closing flushes the lines to disk before the model reads the folder.
    friday.close();
    makeTray();
    WorkHoursModel hours(
        tracker, [this] { return now; }, [this] { return tracker.logFolder(); });
    tray->showWeekOf(&hours);
    // The logs may arrive after the call returns, so the total is compared only once they are
    // loaded.
    ASSERT_TRUE(test::eventually([&] { return hours.loaded(); }));
    EXPECT_EQ(tray->toolTip().section(QLatin1Char('\n'), -1), QStringLiteral("This week: 00:00 of 38:30"));

    waitForResult(tracker.start());
    tickAt(QTime(9, 30));
    // From 08:00 to 09:30 the running timer adds 01:30 to the empty week. Polled, as the total may
    // follow the tick with a delay.
    EXPECT_TRUE(test::eventually([&] {
        return tray->toolTip().endsWith(QStringLiteral("\nThis week: 01:30 of 38:30"));
    })) << tray->toolTip().toStdString();
}

TEST(WorkTimerTrayIcon, DrawnInTheScreensColoursWithAShapePerState)
{
    const struct
    {
        WorkState state;
        QColor color;
        bool pauseBars;
    } looks[] = {
        {WorkState::idle, ScreenPalette::gray.color(), false},
        {WorkState::running, ScreenPalette::green.color(), false},
        {WorkState::paused, ScreenPalette::orange.color(), true},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(int(look.state));
        const QImage image = WorkTimerTray::stateIcon(look.state).pixmap(32).toImage();
        // The sample points below are fixed for 32 by 32 pixels with the centre at (16, 16), so
        // another size ends the test.
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "round, not a square";
        // Twelve pixels below the centre lies beyond both the hand and the pause bars, so only the
        // fill shows there.
        EXPECT_EQ(image.pixelColor(16, 28).rgb(), look.color.rgb());
        // The clock's hand goes up from the centre; the pause bars leave the centre free.
        EXPECT_EQ(image.pixelColor(16, 10).rgb() == QColor(Qt::white).rgb(), !look.pauseBars);
        // Four pixels left of the centre falls on a pause bar and clear of the hand, the opposite
        // of the point above.
        EXPECT_EQ(image.pixelColor(12, 16).rgb() == QColor(Qt::white).rgb(), look.pauseBars);
    }
}

// The three icons side by side as a tray shows them, at the usual panel size on a dark and a
// light panel and large beneath, saved as tray-icons.png. Checked on the saved picture itself.
TEST(WorkTimerTrayIcon, PictureOfTheThreeStates)
{
    // QOR_RENEW_SCREENSHOTS=1 saves the picture over the committed one.
    const test::QorScreenshotFolder pictures(QStringLiteral(QOR_SCREENSHOTS));
    ASSERT_TRUE(pictures.isValid());
    const WorkState states[] = {WorkState::idle, WorkState::running, WorkState::paused};
    constexpr int kCell = 96;
    constexpr int kPanel = 22;
    constexpr int kLarge = 64;
    const QColor panels[] = {QColor(0x30, 0x30, 0x30), QColor(0xEC, 0xEC, 0xEC)};
    // 288 by 124 pixels: three cells wide, two panel rows of 22, then the large icon with 8 pixels
    // above and below it.
    QImage picture(3 * kCell, 2 * kPanel + kLarge + 16, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // Lives in a block of its own, so painting has ended before the picture is saved.
        QPainter painter(&picture);
        for (int row = 0; row < 2; ++row)
            painter.fillRect(0, row * kPanel, picture.width(), kPanel, panels[row]);
        for (int index = 0; index < 3; ++index) {
            const QIcon icon = WorkTimerTray::stateIcon(states[index]);
            const int left = index * kCell;
            for (int row = 0; row < 2; ++row)
                painter.drawPixmap(left + (kCell - kPanel) / 2, row * kPanel, icon.pixmap(kPanel));
            painter.drawPixmap(left + (kCell - kLarge) / 2, 2 * kPanel + 8, icon.pixmap(kLarge));
        }
    }
    const QString path = pictures.filePath(QStringLiteral("tray-icons.png"));
    ASSERT_TRUE(picture.save(path));

    // Read back from the file, so a loss in saving or in the format would show as well.
    const QImage saved(path);
    ASSERT_EQ(saved.size(), picture.size());
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(int(states[index]));
        const QRgb color = WorkTimerTray::stateColor(states[index]).rgb();
        const int centre = index * kCell + kCell / 2;
        // Below the centre each icon is filled in its state's colour, on both panels and large.
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(saved.pixel(centre, row * kPanel + kPanel * 7 / 8), color) << "panel " << row;
        // Seven eighths down the large icon: 44 + 8 + 56 = 108. The same share of a panel icon is
        // 19 pixels, in whole numbers.
        EXPECT_EQ(saved.pixel(centre, 2 * kPanel + 8 + kLarge * 7 / 8), color);
        // Apart from the icons the panels keep their own colour.
        EXPECT_EQ(saved.pixel(index * kCell + 4, kPanel / 2), panels[0].rgb());
    }
}

} // namespace

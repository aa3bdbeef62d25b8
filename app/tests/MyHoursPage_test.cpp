/*
 * Checks the hours page against a fixed set of worklog files, from the text of single labels up to
 * pixels of a grabbed window. The fixture writes the logs to a temporary home, builds a tracker
 * and an hours model over it, and opens the page in a complete shell. Past days come from the
 * files, while today's line follows the tracker's elapsed time, which the tests set directly.
 * Clock and locale are fixed, so the expected figures can be worked out by hand from the logs,
 * against a work day of 07:42.
 */
#include "QorScreenshotFolder.h"
#include "QorTestWaits.h"
#include "qor/app/MyHoursPage.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkHoursModel.h"
#include "qor/app/WorkTimeTracker.h"
#include "qor/multipress/MultipressSettingsException.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/theme/QorBusyModel.h"
#include "qor/ui_kit/theme/QorViewContext.h"
#include "support/Instants.h"
#include "support/QorFakeWindowManager.h"
#include "support/ScreenLook.h"
#include "support/ShellFixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;
using namespace std::chrono_literals;

namespace {

// Three weeks of logs up to Thursday 5 March 2026: a full week with an hour of overtime, a plain
// day, a night shift into a day that also holds a line that cannot be read, and today, running.
const std::pair<const char*, const char*> kLogs[] = {
    {"2026-02-23", "START: 2026-02-23 08:00:00\nSTOP: 2026-02-23 15:42:00\n"},
    {"2026-02-24", "START: 2026-02-24 08:00:00\nSTOP: 2026-02-24 15:42:00\n"},
    {"2026-02-25", "START: 2026-02-25 08:00:00\nPAUSE: 2026-02-25 12:00:00\n"
                   "RESUME: 2026-02-25 12:30:00\nSTOP: 2026-02-25 16:12:00\n"},
    {"2026-02-26", "START: 2026-02-26 08:00:00\nSTOP: 2026-02-26 15:42:00\n"},
    {"2026-02-27", "START: 2026-02-27 08:00:00\nSTOP: 2026-02-27 16:42:00\n"},
    {"2026-03-02", "START: 2026-03-02 08:00:00\nSTOP: 2026-03-02 16:12:30\n"},
    {"2026-03-03", "START: 2026-03-03 22:00:00\n"},
    {"2026-03-04", "PAUSE: 2026-03-04 02:00:00\nRESUME: 2026-03-04 02:30:00\nSTOP: 2026-03-04 06:30:00\n"
                   "STOP 2026-03-04 07:00:00\n"},
    {"2026-03-05", "START: 2026-03-05 08:00:00\n"},
};

// Each test gets its own home folder, tracker, model and window. When a test body starts, the page
// is already open on the week of Monday 2 March.
class MyHoursPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The default locale outlives a single test, so it is set before the shell is built and
        // TearDown puts it back.
        QorIntl::setDefaultLocale(locale());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("worklogs")));
        for (const auto& [date, lines] : kLogs) {
            QFile log(home.filePath(QStringLiteral("worklogs/worklog_%1.txt").arg(QLatin1String(date))));
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            log.write(lines);
        }
        // The connector factory throws, so no server is involved. The clock lambda reads the
        // fixture's now each time it is called.
        tracker = std::make_unique<WorkTimeTracker>(
            [this] { return now; },
            []() -> MultipressServer { throw MultipressSettingsException("offline"); },
            [this] { return home.path(); }, test::followingClocks(now));
        // Today's stretch has run for two hours.
        tracker->state.setValue(WorkState::running);
        tracker->elapsedTime.setValue(2h);
        hours = std::make_unique<WorkHoursModel>(
            *tracker, [this] { return now; }, [this] { return tracker->logFolder(); });

        screen = new QWidget;
        QWidget* tree = new QorApp(QStringLiteral("Qor - work time tracker"), screen,
                                   {QorUiText::delegate(), QorAppBinding::translations()});
        // The tree grows from the inside out: each provider wraps what was made so far, which puts
        // the view context and the busy model above the app.
        tree = new QorProvider<QorViewContext>([](QWidget*) { return QorViewContext::app; }, {}, tree);
        tree = new QorProvider<QorBusyModel>([](QWidget*) { return std::make_unique<QorBusyModel>(); }, {},
                                             tree);
        window = test::provideShellModels(tree, nullptr);
        window->resize(455, 665);
        window->show();
        // Opened once the frame speaks its language, as a user opens it.
        ASSERT_TRUE(test::eventually([this] {
            return hours->loaded() && QorLocalizations::maybeOf<QorKitLocalizationsCustom>(screen);
        }));
        MyHoursPage::open(screen, *hours);
        page = window->findChild<MyHoursPage*>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(test::eventually([this] { return page->isVisible(); }));
        // What the page does once it is in place (naming its back button) is done.
        QTest::qWait(0);
    }

    void TearDown() override
    {
        // The window has to go first: the page was opened over *hours, and the model and tracker
        // are destroyed only with the fixture, after TearDown.
        delete window;
        QorIntl::setDefaultLocale(std::nullopt);
    }

    // A missing label fails the test but does not end it; the empty string returned then lets the
    // remaining expectations still run.
    QString textOf(const QString& name) const
    {
        auto* text = page->findChild<QorText*>(name);
        EXPECT_NE(text, nullptr) << name.toStdString();
        return text ? text->text() : QString();
    }

    // A day's row as a user reads it: day, start to stop, worked, difference and any warning.
    QString row(int index) const
    {
        // Rows count from 0 for Monday to 6 for Sunday, whichever week is shown.
        const QString name = QStringLiteral("myHours.day%1").arg(index);
        QStringList parts;
        for (const char* part : {".day", ".span", ".worked", ".difference"})
            parts << textOf(name + QLatin1String(part));
        // isVisibleTo(page) asks whether the warning is hidden within the page, whatever the state
        // of the window. Without a warning the row has four parts, and empty ones still keep their
        // separators.
        if (page->findChild<QWidget*>(name + QStringLiteral(".warning"))->isVisibleTo(page))
            parts << textOf(name + QStringLiteral(".warning.text"));
        return parts.join(QStringLiteral(" | "));
    }

    QorNavigator* navigator() const { return window->findChild<QorNavigator*>(); }

    // The locale the frame decides on.
    virtual QString locale() const { return QStringLiteral("en_US"); }

    QTemporaryDir home;
    QorFakeWindowManager windowManager;
    // Thursday of the second week, two hours after that day's START line, which matches the
    // elapsed time given to the tracker.
    QorInstant now = test::at(QDate(2026, 3, 5), QTime(10, 0));
    // Declared before the model, which holds on to the tracker: members are destroyed in reverse
    // order, so the model goes first.
    std::unique_ptr<WorkTimeTracker> tracker;
    std::unique_ptr<WorkHoursModel> hours;
    QWidget* screen = nullptr;
    QWidget* window = nullptr;
    MyHoursPage* page = nullptr;
};

// The same in Dutch: dates and days in Dutch, the figures as they are.
class MyHoursPageDutchTest : public MyHoursPageTest
{
protected:
    // SetUp runs after construction, so its call reaches this override and the whole base setup
    // happens in Dutch.
    QString locale() const override { return QStringLiteral("nl_NL"); }
};

TEST_F(MyHoursPageDutchTest, DatesFollowTheLocale)
{
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekDates")), QStringLiteral("2 – 8 maart 2026"));
    // Fields 0 to 3 are day, span, worked and difference; a warning would be a fifth and is cut
    // off here.
    EXPECT_EQ(row(1).section(QStringLiteral(" | "), 0, 3),
              QStringLiteral("di 3 mrt. | 22:00 – 06:30 +1 | 08:00 | +00:18"));
    page->moveWeeks(-1);
    // A week that crosses a month end names both months, whereas one within a month names it once.
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekDates")), QStringLiteral("23 februari – 1 maart 2026"));
}

TEST_F(MyHoursPageDutchTest, SpeaksDutchAndIsPicturedInDutch)
{
    EXPECT_EQ(page->findChild<QorButton*>(QStringLiteral("myHours.earlier"))->kitButton()->accessibleName(),
              QStringLiteral("Vorige week"));
    const QStringList shown = [this] {
        QStringList texts;
        for (const QorText* text : page->findChildren<QorText*>())
            texts << text->text();
        return texts;
    }();
    for (const char* dutch : {"Mijn uren", "Dag", "Gewerkt"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(dutch))) << dutch;
    const test::QorScreenshotFolder pictures(QStringLiteral(QOR_SCREENSHOTS));
    ASSERT_TRUE(pictures.isValid());
    // Pending events are handled first, so that the picture shows the page after its outstanding
    // updates.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().toImage().save(pictures.filePath(QStringLiteral("my-hours-nl.png"))));
}

TEST_F(MyHoursPageTest, ShowsTheWeeksFiguresWithTodayFollowingTheTimer)
{
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekNumber")), QStringLiteral("Week 10"));
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekDates")), QStringLiteral("2 – 8 March 2026"));
    // 08:00:00 to 16:12:30 is 8:12:30, shown without its seconds; less 07:42 that leaves 30
    // minutes and a half, shown as +00:30.
    EXPECT_EQ(row(0), QStringLiteral("Mon 2 Mar | 08:00 – 16:12 | 08:12 | +00:30"));
    // The night shift counts wholly for the day it started: 22:00 to 02:00 and 02:30 to 06:30 make
    // 8 hours, 18 minutes over 07:42. The +1 marks a stop on the next day.
    EXPECT_EQ(row(1), QStringLiteral("Tue 3 Mar | 22:00 – 06:30 +1 | 08:00 | +00:18"));
    // Wednesday's readable lines belong to Tuesday's shift, so no work is left for it. The line in
    // the warning is the last STOP, which lacks the colon the others have.
    EXPECT_EQ(row(2), QStringLiteral("Wed 4 Mar |  | – |  | 1 line could not be used"));
    EXPECT_EQ(row(3), QStringLiteral("Thu 5 Mar | 08:00 – running | 02:00 | -05:42"));
    EXPECT_EQ(row(6), QStringLiteral("Sun 8 Mar |  | – | "));
    // 8:12:30, 8:00 and 2:00 add up to 18:12:30, set against five work days of 07:42, which is
    // 38:30.
    EXPECT_EQ(textOf(QStringLiteral("myHours.total")), QStringLiteral("18:12 of 38:30"));
    // The sum of the differences shown for the days: +00:30, +00:18 and -05:42. Days without work,
    // such as Wednesday, add nothing.
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekBalance")), QStringLiteral("-04:54"));
    // The running balance adds the hour of overtime from the week before: -04:54 and +01:00 give
    // -03:54.
    EXPECT_EQ(textOf(QStringLiteral("myHours.balance")), QStringLiteral("-03:54"));

    // A minute more of the timer reaches today's line and every sum over it.
    tracker->elapsedTime.setValue(2h + 1min);
    // Neither now nor the log file has changed, so the extra minute can only come from the
    // tracker's elapsed time.
    EXPECT_EQ(row(3), QStringLiteral("Thu 5 Mar | 08:00 – running | 02:01 | -05:41"));
    EXPECT_EQ(textOf(QStringLiteral("myHours.total")), QStringLiteral("18:13 of 38:30"));
    EXPECT_EQ(textOf(QStringLiteral("myHours.balance")), QStringLiteral("-03:53"));
}

TEST_F(MyHoursPageTest, ArrowsAndKeysGoThroughTheLoggedWeeksAndEscapeCloses)
{
    const auto later = page->findChild<QorButton*>(QStringLiteral("myHours.later"));
    const auto earlier = page->findChild<QorButton*>(QStringLiteral("myHours.earlier"));
    EXPECT_TRUE(later->disabled()) << "the current week is the last";
    // The key has to respect the same limit as the disabled arrow and leave the week unchanged.
    QTest::keyClick(page, Qt::Key_Right);
    EXPECT_EQ(page->shownWeek(), QDate(2026, 3, 2));

    QTest::keyClick(page, Qt::Key_Left);
    EXPECT_EQ(page->shownWeek(), QDate(2026, 2, 23));
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekNumber")), QStringLiteral("Week 9"));
    EXPECT_EQ(row(4), QStringLiteral("Fri 27 Feb | 08:00 – 16:42 | 08:42 | +01:00"));
    // Four days of 07:42 make 30:48, and Friday's 08:42 brings the week to 39:30, one hour over.
    EXPECT_EQ(textOf(QStringLiteral("myHours.total")), QStringLiteral("39:30 of 38:30"));
    EXPECT_EQ(textOf(QStringLiteral("myHours.weekBalance")), QStringLiteral("+01:00"));
    EXPECT_TRUE(earlier->disabled()) << "no logs before this week";
    EXPECT_FALSE(later->disabled());
    // A click on the disabled arrow must not move the page to a week before the first log.
    earlier->kitButton()->click();
    EXPECT_EQ(page->shownWeek(), QDate(2026, 2, 23));
    later->kitButton()->click();
    EXPECT_EQ(page->shownWeek(), QDate(2026, 3, 2));

    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(navigator()->currentRouteName(), QStringLiteral("/"));
}

TEST_F(MyHoursPageTest, EveryControlHasAName)
{
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // The TabFocus bit is also part of StrongFocus and WheelFocus, so this covers every child
        // that can be reached with the Tab key.
        if (control->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    const QAccessibleInterface* total =
        QAccessible::queryAccessibleInterface(page->findChild<QorText*>(QStringLiteral("myHours.total")));
    ASSERT_NE(total, nullptr);
    // The accessible name has to carry the figures themselves, as that is what a screen reader
    // speaks.
    EXPECT_EQ(total->text(QAccessible::Name), QStringLiteral("18:12 of 38:30"));
}

TEST_F(MyHoursPageTest, SavesTheShownWeekOrAllWeeksAndSaysWhatBecameOfIt)
{
    const QString path = home.filePath(QStringLiteral("hours.csv"));
    // The first argument chooses the extent: false saves the shown week, true all logged weeks.
    ASSERT_TRUE(page->saveCsv(false, path));
    QFile week(path);
    ASSERT_TRUE(week.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = week.readAll().split('\n');
    // A header, seven days, and the empty piece that split() leaves after the final line break.
    ASSERT_EQ(lines.size(), 1 + 7 + 1);
    // Index 2 is Tuesday, after the header and Monday. 480 minutes appear as 08:00 and as 8.00
    // hours, and the difference as 18 minutes and +00:18. The \r remains because the split is at
    // \n alone.
    EXPECT_EQ(lines.at(2), "3/3/2026,22:00,06:30 +1,480,08:00,8.00,18,+00:18\r");
    EXPECT_TRUE(textOf(QStringLiteral("myHours.saved")).startsWith(QStringLiteral("Saved as ")));

    ASSERT_TRUE(page->saveCsv(true, path));
    week.close();
    // Opened afresh, so that reading starts at the top of what the second save put at the same
    // path.
    ASSERT_TRUE(week.open(QIODevice::ReadOnly));
    // The header and two weeks of seven days, each line ended by a break.
    EXPECT_EQ(week.readAll().count('\n'), 1 + 14);

    // The folder "missing" was not created, so the save has to fail and the page has to say so.
    EXPECT_FALSE(page->saveCsv(true, home.filePath(QStringLiteral("missing/hours.csv"))));
    EXPECT_TRUE(
        textOf(QStringLiteral("myHours.saved")).startsWith(QStringLiteral("The file could not be saved: ")));
}

TEST_F(MyHoursPageTest, Screenshot)
{
    const test::QorScreenshotFolder pictures(QStringLiteral(QOR_SCREENSHOTS));
    ASSERT_TRUE(pictures.isValid());
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(pictures.filePath(QStringLiteral("my-hours.png"))));

    // Looks up a pixel of the one grabbed picture, at a point counted from the named part's own
    // top left corner.
    const auto inside = [&](const QString& name, QPoint at) {
        const QWidget* part = page->findChild<QWidget*>(name);
        EXPECT_NE(part, nullptr) << name.toStdString();
        return part ? test::colourAt(shot, window, part, at) : QColor();
    };
    // The totals on their blue card, today's line tinted, the other days on white.
    const QWidget* totals = page->findChild<QWidget*>(QStringLiteral("myHours.totals"));
    EXPECT_EQ(inside(QStringLiteral("myHours.totals"), QPoint(totals->width() / 2, 3)),
              ScreenPalette::blue.shade(50));
    // Row 3 is Thursday 5 March, which is today by the fixture's clock; row 2 is the day before.
    EXPECT_EQ(inside(QStringLiteral("myHours.day3"), QPoint(3, 12)), ScreenPalette::blue.shade(50));
    EXPECT_EQ(inside(QStringLiteral("myHours.day2"), QPoint(3, 12)), QColor(Qt::white));
    // The whole week is in view in the smallest window, down to the save button.
    const QWidget* save = page->findChild<QWidget*>(QStringLiteral("myHours.save"));
    // A button partly clipped by a parent or scrolled out of view would have a visible region
    // smaller than its own rectangle.
    EXPECT_EQ(save->visibleRegion().boundingRect(), save->rect());
}

} // namespace

/*
 * Runs the whole main screen in a window and checks it from outside: texts, colours, focus, screen
 * reader names, repaints, files on disk and the requests that reach a loopback connector. SetUp()
 * builds the window from closures over the fixture's clock, folder and connector, so a test moves
 * time by changing `now` and makes requests fail by changing the connector. From there a test
 * either presses real buttons and waits for the effect, or sets the tracker's values directly when
 * only the display matters. What the screen builds after its first frame has to exist before a
 * test touches it, which is why SetUp() waits for the settled language and for the drawer.
 * Anything that must differ at start-up, such as the language, a missing connector or a saved
 * state file, has to be in place before the base SetUp() runs.
 */
#include "LoopbackMultipress.h"
#include "QorScreenshotFolder.h"
#include "QorTestWaits.h"
#include "qor/app/DesktopPresence.h"
#include "qor/app/DesktopText.h"
#include "qor/app/MyHoursPage.h"
#include "qor/app/QorAppBinding.h"
#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkTimeTrackerApp.h"
#include "qor/app/WorkTimeTrackerScreen.h"
#include "qor/core/QorAtomicFile.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/multipress/MultipressSettingsException.h"
#include "qor/ui_kit/controls/QorAlertDialog.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/layout/QorMinSizeContainer.h"
#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/localization/QorUiText.h"
#include "qor/ui_kit/shell/QorApp.h"
#include "qor/ui_kit/shell/QorNavigator.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/shell/QorScaffoldModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"
#include "support/Instants.h"
#include "support/QorFakeWindowManager.h"
#include "support/ScreenLook.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cerrno>
#include <gtest/gtest.h>

namespace qor {

// Reaches the screen's private formats.
class WorkTimeTrackerScreenAccess
{
public:
    static QString abs(std::chrono::microseconds duration)
    {
        return WorkTimeTrackerScreen::_formatDurationAbs(duration);
    }
    static QString hms(std::chrono::microseconds duration)
    {
        return WorkTimeTrackerScreen::_formatDurationHms(duration);
    }
    // Goes through the screen's desktop presence, which is built after the first frame. Call it
    // only once SetUp() has finished waiting; before that there may be no presence to reach
    // through.
    static WorkTimerTray& tray(WorkTimeTrackerScreen& screen) { return screen._presence->tray(); }
};

} // namespace qor

using namespace qor;
using qor::test::at;
using namespace std::chrono_literals;
using Employee = EmployeesGetEmployeesListResponseEmployee;
using Operation = EmployeesGetEmployeeInfoResponseOperation;

namespace {

// The stand-in connector with employees 7 and 8, both offering operation 5 "Imposition"; each
// request is counted as "METHOD last-path-part".
class LoopbackConnector : public test::LoopbackMultipress
{
public:
    // The callback ignores its argument and counts the newest entry of seen() instead, because the
    // count needs the method as well as the path. Employee 8 has no name in this data, so a
    // nameless record can also arrive from the connector.
    LoopbackConnector()
        : LoopbackMultipress(R"({
              "employees": [{"employee_number": 7, "name": "Ann", "department": "Prepress"},
                            {"employee_number": 8, "department": "Prepress"}],
              "operations": {"7": [{"operation_number": 5, "operation": "Imposition"}],
                             "8": [{"operation_number": 5, "operation": "Imposition"}]}
          })",
                             [this](const QString&) { _count(seen().back()); })
    {}

    // Hands over what was counted and leaves the list empty. Tests call it between steps so that
    // the next wait for `requests.size() == 2` counts from zero and cannot be met by requests of
    // the step before.
    QStringList takeRequests() { return std::exchange(requests, {}); }

    QStringList requests;
    // Worksheet requests answer with this status when it is not 0.
    int failStatus = 0;

protected:
    // The first match decides: the employee list is refused whatever failStatus says, then
    // worksheet requests fail if asked to, and everything else gets the base class's answer from
    // the JSON above.
    Behaviour behaviourFor(const Request& request) const override
    {
        // The tests choose the employees themselves: the list the tracker loads two seconds in
        // is refused and not counted, so it can neither change the choice nor the counts.
        if (request.path.endsWith(kList))
            return {.failStatus = 404};
        // Only paths that end in /handleWorkSheets fail, and both the listing GET and the PUT or
        // POST after it do. A request for an employee's operations still succeeds, so a test can
        // fail bookings without emptying the drawer.
        if (failStatus && request.path.endsWith(QLatin1String("/handleWorkSheets")))
            return {.failStatus = failStatus};
        return LoopbackMultipress::behaviourFor(request);
    }

private:
    static constexpr QLatin1String kList{"/getEmployeesList"};

    // Keeps the method and the text after the last slash: a GET whose path ends in
    // /getEmployeeInfo becomes "GET getEmployeeInfo". The list request is left out here too,
    // because it arrives on its own timing and would make exact comparisons of the counts depend
    // on the speed of the machine.
    void _count(const Request& request)
    {
        if (!request.path.endsWith(kList))
            requests << request.method + QLatin1Char(' ') + request.path.section(QLatin1Char('/'), -1);
    }
};

// Builds the shared, read-only form in which the tracker holds its lists. A list that has not been
// loaded is a null pointer, not an empty vector; the status line test uses both forms.
template <class T> std::shared_ptr<const std::vector<T>> listOf(std::initializer_list<T> records)
{
    return std::make_shared<const std::vector<T>>(records);
}

// Pass std::nullopt as the name for a record without one. The select shows such an employee as
// "--" and the status line leaves it out.
Employee employee(qint64 number, std::optional<QString> name)
{
    Employee record;
    record.employeeNumber = number;
    record.name = std::move(name);
    record.department = QStringLiteral("Prepress");
    return record;
}

Operation operation(qint64 number, std::optional<QString> text)
{
    Operation record;
    record.operationNumber = number;
    record.operation = std::move(text);
    return record;
}

// The main screen in the application frame with the shared objects the root provides, driven by
// a hand-set clock and the loopback connector.
class WorkTimeTrackerScreenTest : public ::testing::Test
{
protected:
    // The order matters throughout: default locale and window size first, then the screen, the
    // frame around it, the shared objects around the frame, and only then show(). A failed ASSERT
    // here ends SetUp() and GoogleTest skips the test body, so tests may rely on every pointer set
    // below.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_NE(connector.port, 0);
        // The texts checked here are the English ones unless a test says otherwise.
        QorIntl::setDefaultLocale(locale);
        QCoro::waitFor(windowManager.setSize(QSizeF(455, 665)));
        // The screen gets a factory, not a finished tracker, and creates the tracker itself. The
        // closures capture the fixture and read `now`, `slept` and `withoutConnector` when they
        // are called, so later changes to `now` and `slept` reach a tracker that is already
        // running.
        screen = new WorkTimeTrackerScreen(
            [this] {
                return std::make_unique<WorkTimeTracker>(
                    [this] { return now; },
                    [this] {
                        // Throws the exception for missing settings in place of a server, which is
                        // how the screen comes to run without MultiPress. The flag is read when
                        // the tracker asks for its server, so a fixture has to set it before
                        // calling this SetUp().
                        if (withoutConnector)
                            throw MultipressSettingsException("MULTIPRESS_USER is not set");
                        return connector.server();
                    },
                    [this] { return folder.path(); }, test::followingClocks(now, slept));
            },
            [this] { return now; });
        auto* frame =
            new QorApp(QStringLiteral("Qor - work time tracker"), new QorMinSizeContainer(screen, 455, 665),
                       {QorUiText::delegate(), QorAppBinding::translations()});
        // The preferences go into the temporary folder, next to the worklogs, so this store is new
        // for each test and the user's own preferences are neither read nor changed.
        auto application = std::make_unique<ApplicationImpl>(
            QorKeyValueStore(folder.filePath(QStringLiteral("preferences.json"))));
        // The user chose the test's language, so the language the root settles on is the one checked.
        QCoro::waitFor(application->setCookie(QStringLiteral("userlocale"), locale));
        // Takes over the application object and the frame and returns the window that holds them.
        // The callback may come only after the event loop has turned, hence the flag and the wait
        // below instead of an assumption that the language is settled on return.
        window = WorkTimeTrackerApp::withSharedObjects(std::move(application), frame,
                                                       [this] { languageSettled = true; });
        window->resize(455, 665);
        window->show();
        settle();
        ASSERT_TRUE(waitUntil([this] { return languageSettled; }));
        // What the screen builds after its first frame (the drawer, the tray) is there, however
        // slow the machine.
        ASSERT_TRUE(waitUntil(
            [this] { return screen->findChild<QWidget*>(QStringLiteral("selectionDrawer")) != nullptr; }));
        // A borrowed pointer: the tracker goes when the window is deleted. A test that deletes the
        // window itself must not use `tracker` or `screen` afterwards.
        tracker = screen->tracker();
        ASSERT_NE(tracker, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, while the connector, the folder and the clock still exist. Its
        // tracker holds closures over them and writes its last log and state lines during the
        // deletion. For a test that has already deleted the window and set the pointer to null,
        // this does nothing.
        delete window;
        QorIntl::setDefaultLocale(std::nullopt);
    }

    // Lets queued work and loopback replies run for a moment.
    static void settle(int milliseconds = 50) { QTest::qWait(milliseconds); }

    // Returns an AssertionResult, so it can stand directly inside ASSERT_TRUE or EXPECT_TRUE.
    // Prefer it to settle() when there is a condition to wait for: settle() waits a fixed time,
    // which proves nothing on a slow machine.
    template <class Predicate> static ::testing::AssertionResult waitUntil(Predicate done)
    {
        return test::eventually(done);
    }

    // Employee 7 with operation 5 chosen, so transitions open and close worksheets.
    void chooseWork()
    {
        // The values are set directly, not through chooseEmployee(), so no request for the
        // employee's operations goes out. The connector's count stays at zero and the next start
        // can be expected to make exactly two requests.
        tracker->employees.setValue(listOf({employee(7, QStringLiteral("Ann"))}));
        tracker->operations.setValue(listOf({operation(5, QStringLiteral("Imposition"))}));
        tracker->selectedEmployeeId.setValue(7);
        tracker->selectedOperationId.setValue(5);
    }

    // Searches below the screen only; the dialogs are looked up from the window instead. The check
    // is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value, so a missing part is reported by name and null is returned.
    template <class T = QWidget> T* part(const QString& name) const
    {
        auto* found = screen->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString textOf(const QString& name) const { return part<QorText>(name)->text(); }

    // Waits until the booking notice counts `count` bookings waiting.
    ::testing::AssertionResult noticeCounts(int count) const
    {
        // The count is in the reason line only when more than one booking waits: with a single
        // failed start the reason is just "MultiPress refused it (status 503)", and after a pause
        // behind it the text also holds "2 bookings waiting".
        const QString counted = QStringLiteral("%1 bookings waiting").arg(count);
        return waitUntil([&] { return textOf(QStringLiteral("bookingNotice.reason")).contains(counted); });
    }

    // Which of Start, Pause, Resume, Reset and the menu button take input.
    std::string enabledControls() const
    {
        // Gives one string in a fixed order, so a test compares the whole set at once: "start
        // menu" when idle, "pause reset" when running, "resume reset" when paused. A control that
        // is lit by mistake fails the comparison just as a missing one does.
        QStringList enabled;
        for (const char* name : {"start", "pause", "resume", "reset"}) {
            if (part<QorButton>(QStringLiteral("button.") + QLatin1String(name))->kitButton()->isEnabled())
                enabled << QString::fromLatin1(name);
        }
        // The menu button is switched through the QorDisabled wrapper around it, so the wrapper is
        // asked here and not the button inside.
        if (!part<QorDisabled>(QStringLiteral("drawerMenuButton"))->disabled())
            enabled << QStringLiteral("menu");
        return enabled.join(QLatin1Char(' ')).toStdString();
    }

    // Focuses the button from the keyboard and presses it with `key`.
    void press(const QString& name, Qt::Key key = Qt::Key_Space)
    {
        // The key event goes straight to the button, so it would arrive without the focus as well.
        // The focus is set all the same, with the reason a Tab press gives, because where the
        // focus moves after a press is itself tested further down.
        QorKitButton* button = part<QorButton>(name)->kitButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key);
    }

    // Looked up anew at each call and null once the dialog is gone, so `!resetDialog()` is how a
    // test waits for it to close. Do not keep the pointer across a click that closes the dialog.
    QorAlertDialog* resetDialog() const
    {
        return window->findChild<QorAlertDialog*>(QStringLiteral("resetDialog"));
    }

    // The frame's language, followed by the screen's texts once the frame applies it.
    void speak(const QString& language)
    {
        // Setting the model only asks for the change; the frame applies it on a later turn of the
        // event loop. Without the wait a test would read the texts of the previous language.
        QorProvider<QorLocaleModel>::maybeOf(screen)->setLocale(language);
        const QorApp* frame = window->findChild<QorApp*>();
        ASSERT_TRUE(waitUntil([&] { return frame->localizations()->locale() == QLocale(language); }));
    }

    // Every text the window shows or names for screen readers, with the object it belongs to.
    QStringList shownTexts() const
    {
        // Hidden widgets are included, since findChildren() does not look at visibility. That is
        // wanted: the overtime warning and the notices are translated too, although most tests
        // never show them. The object's name in front makes a failure readable and keeps equal
        // texts of different widgets apart. Callers sort the list before comparing.
        QStringList texts;
        for (const QorText* text : window->findChildren<QorText*>())
            texts << text->objectName() + QStringLiteral(": ") + text->text();
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->accessibleName().isEmpty())
                texts << widget->objectName() + QStringLiteral(" named: ") + widget->accessibleName();
        }
        return texts;
    }

    // Read in SetUp() for the default locale and for the stored user choice. The parameterised
    // fixture changes it in its constructor, which is early enough.
    QString locale = QStringLiteral("en_US");
    QTemporaryDir folder;
    bool languageSettled = false;
    LoopbackConnector connector;
    bool withoutConnector = false;
    QorFakeWindowManager windowManager;
    // The start of each test's day. The log files the tests read are named for the same date,
    // 2026-03-02. Time stands still until a test changes this value.
    QorInstant now = at(QTime(8, 0));
    // How long the computer is said to have slept so far. A test that simulates sleep must add the
    // same span to `now`, because sleep moves the wall clock as well.
    std::chrono::microseconds slept{0};
    // These three pointers are borrowed or deleted by hand: `window` is deleted in TearDown() and
    // takes the screen and the tracker with it.
    WorkTimeTrackerScreen* screen = nullptr;
    QWidget* window = nullptr;
    WorkTimeTracker* tracker = nullptr;
};

TEST(WorkTimeTrackerScreenFormat, DurationsAsHoursMinutesSeconds)
{
    struct Case
    {
        std::chrono::microseconds duration;
        const char* abs;
    };
    // The sign is dropped and fractions of a second are cut, not rounded: 59.9 seconds give
    // 00:00:59, and minus 3:04:05.999999 gives 03:04:05. Hours do not wrap at a day, so 100 hours
    // and a minute read 100:01:00. 27720 seconds are 7 hours and 42 minutes, the full work day.
    const Case cases[] = {
        {0us, "00:00:00"},          {-5s, "00:00:05"},     {27720s, "07:42:00"},
        {100h + 1min, "100:01:00"}, {59900ms, "00:00:59"}, {-(3h + 4min + 5s + 999999us), "03:04:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkTimeTrackerScreenAccess::abs(c.duration), QString::fromLatin1(c.abs))
            << c.duration.count();
    EXPECT_EQ(WorkTimeTrackerScreenAccess::hms(27720s), QStringLiteral("07:42:00"));
}

// Goes once round start, pause and resume, with Space and Return both used as keys. Each
// transition first lists the day's worksheets with a GET and then writes: PUT opens one on start
// and resume, POST closes it on pause.
TEST_F(WorkTimeTrackerScreenTest, ButtonsFollowTheStateAndEachTransitionTalksToTheConnector)
{
    chooseWork();
    EXPECT_EQ(enabledControls(), "start menu");

    press(QStringLiteral("button.start"));
    // Waits for both requests, not for the state: the state changes without waiting for the
    // connector, so it would be reached before the booking had gone out.
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(enabledControls(), "pause reset");
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("PUT handleWorkSheets")}));

    press(QStringLiteral("button.pause"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::paused);
    EXPECT_EQ(enabledControls(), "resume reset");
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}));

    press(QStringLiteral("button.resume"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("PUT handleWorkSheets")}));

    // A disabled button ignores the keyboard too: only the pause pressed after it reaches the
    // connector, which proves the loop ran long enough for a start's requests to arrive.
    press(QStringLiteral("button.start"), Qt::Key_Enter);
    press(QStringLiteral("button.pause"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}));
    EXPECT_EQ(tracker->state.value(), WorkState::paused);
}

TEST_F(WorkTimeTrackerScreenTest, TrayMenuActsAsTheButtonsAndReachesTheWindow)
{
    WorkTimerTray& tray = WorkTimeTrackerScreenAccess::tray(*screen);
    EXPECT_EQ(tray.trayIcon(), nullptr) << "no tray on this platform, and no error";
    // An action that is disabled ignores trigger(), so being enabled is asserted first; otherwise
    // a dark menu entry would show up only as a timeout later. The ASSERTs leave this lambda, not
    // the test.
    const auto trigger = [&](const char* name) {
        QAction* action = tray.menu()->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    };
    chooseWork();
    trigger("tray.start");
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(enabledControls(), "pause reset");
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("PUT handleWorkSheets")}));
    trigger("tray.pause");
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(enabledControls(), "resume reset");
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}));

    // Drops what SetUp() and the start-up of the window asked of the window manager, so that the
    // single "show" expected below can only come from the tray entry.
    windowManager.clearCalls();
    trigger("tray.showWindow");
    settle();
    EXPECT_EQ(windowManager.calls(), QStringList{QStringLiteral("show")});
    trigger("tray.about");
    auto* navigator = window->findChild<QorNavigator*>();
    ASSERT_TRUE(waitUntil([&] { return navigator->currentRouteName() == QStringLiteral("/about"); }));
}

TEST_F(WorkTimeTrackerScreenTest, ClosingTheWindowWhileTheTimerRunsPausesItThere)
{
    chooseWork();
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    // Gives the replies to the start a moment to be handled, so that the only booking still open
    // when the window goes is the pause made by closing it.
    settle();
    now += std::chrono::minutes(42);

    delete window;
    // TearDown() deletes `window` again, and deleting null does nothing.
    window = nullptr;

    // An unreadable file gives an empty array, so the comparison below fails and prints what was
    // found instead of stopping here.
    const auto read = [this](const char* name) {
        QFile file(folder.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(read("worklogs/worklog_2026-03-02.txt"),
              "START: 2026-03-02 08:00:00\nPAUSE: 2026-03-02 08:42:00\n");
    const QByteArray state = read("worklogs/state.txt");
    // In the state file 2 stands for paused, and 08:00 to 08:42 is 42 minutes, or 2520 seconds.
    // The comparison covers only the beginning, so lines after these two do not matter here.
    EXPECT_TRUE(state.startsWith("state:2\nelapsedTimeSeconds:2520\n")) << state.toStdString();
    // The pause could not reach the connector before the session closed: it waits for the next start.
    const QByteArray journal = read("worklogs/bookings.json");
    EXPECT_TRUE(journal.contains("\"pause\"")) << journal.toStdString();
}

TEST_F(WorkTimeTrackerScreenTest, ASleepWhileRunningIsAskedBelowTheStatusLine)
{
    // Plays one tick of the tracker's timer without waiting for its interval. The signal is
    // invoked by name because QTimer's timeout() is private to QTimer and cannot be emitted from
    // outside. Events that the tick posts are delivered at once.
    const auto tick = [this] {
        QMetaObject::invokeMethod(tracker->timer(), "timeout");
        QCoreApplication::sendPostedEvents();
    };
    chooseWork();
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_TRUE(part(QStringLiteral("timeNotice"))->isHidden());
    now += std::chrono::minutes(30);
    tick();
    // Both clocks move by the same 15 hours: `now` goes from 08:30 to 23:30 and the sleep clock
    // accounts for the whole jump. That is what lets the tick that follows be understood as sleep
    // and not as 15 hours of work.
    slept = std::chrono::hours(15);
    now += slept;
    tick();
    ASSERT_TRUE(waitUntil([&] { return part(QStringLiteral("timeNotice"))->isVisible(); }));
    EXPECT_EQ(textOf(QStringLiteral("timeNotice.text")),
              QStringLiteral("The computer slept from 08:30 to 23:30 while the timer ran."));
    EXPECT_EQ(part(QStringLiteral("timeNotice"))->accessibleName(),
              textOf(QStringLiteral("timeNotice.text")));
    const QImage shot = window->grab().toImage();
    const QWidget* card = part(QStringLiteral("timeNotice"));
    EXPECT_EQ(test::colourAt(shot, window, card, QPoint(card->width() / 2, 3)),
              ScreenPalette::orange.shade(50));
    EXPECT_TRUE(test::buttonFill(shot, window, part<QorButton>(QStringLiteral("timeNotice.pause"))) ==
                ScreenPalette::orange.shade(600));

    press(QStringLiteral("timeNotice.pause"));
    ASSERT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::paused; }));
    // Only the half hour before the sleep counts. With the sleep included, the clock would read
    // 15:30:00.
    EXPECT_EQ(tracker->elapsedTime.value(), std::chrono::minutes(30));
    EXPECT_EQ(textOf(QStringLiteral("timerCard.elapsed")), QStringLiteral("00:30:00"));
    EXPECT_TRUE(part(QStringLiteral("timeNotice"))->isHidden());
}

TEST_F(WorkTimeTrackerScreenTest, EveryTextShownCanBeReadByAScreenReader)
{
    chooseWork();
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::running; }));
    now += std::chrono::minutes(75);
    QMetaObject::invokeMethod(tracker->timer(), "timeout");
    QCoreApplication::sendPostedEvents();

    // Counts the texts that were really checked. The loop skips hidden and empty ones, so without
    // the lower bound after it a screen that showed nothing at all would pass.
    int read = 0;
    for (QorText* text : screen->findChildren<QorText*>()) {
        if (!text->isVisible() || text->text().isEmpty())
            continue;
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(text);
        ASSERT_NE(readable, nullptr);
        EXPECT_EQ(readable->role(), QAccessible::StaticText) << text->text().toStdString();
        EXPECT_EQ(readable->text(QAccessible::Name), text->text());
        // A ticking clock would drown out everything else if every second were told.
        if (QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d$")).match(text->text()).hasMatch()) {
            EXPECT_EQ(text->announcedAtMostEvery(), std::chrono::minutes(1))
                << text->objectName().toStdString();
        }
        ++read;
    }
    EXPECT_GT(read, 10);
    // Reads the clock through the text interface as well, since screen readers may use either way
    // in. Eight characters are the whole of "01:15:00".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(part(QStringLiteral("timerCard.elapsed")))
                  ->textInterface()
                  ->text(0, 8),
              QStringLiteral("01:15:00"));
    QAccessibleInterface* progress =
        QAccessible::queryAccessibleInterface(part(QStringLiteral("timerCard.progress")));
    EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
    EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 16); // 75 of 462 minutes
}

// Answers the same question three times: with No, with Escape and with Yes. Only the last may
// touch the session, so after No both the log and the state file are compared with what was there
// before.
TEST_F(WorkTimeTrackerScreenTest, OnlyYesInTheConfirmationResets)
{
    chooseWork();
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    connector.takeRequests();
    const QString log = folder.filePath(QStringLiteral("worklogs/worklog_2026-03-02.txt"));
    auto contents = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Kept to show that the log is only ever added to: after No it must be identical, and after
    // Yes it must still begin with exactly these bytes and have a STOP line behind them.
    const QByteArray logBefore = contents();

    press(QStringLiteral("button.reset"));
    ASSERT_TRUE(waitUntil([&] { return resetDialog() && resetDialog()->isVisible(); }));
    EXPECT_FALSE(resetDialog()->findChildren<QorText*>().isEmpty());
    QStringList texts;
    for (const QorText* text : resetDialog()->findChildren<QorText*>())
        texts << text->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Confirm Reset")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Are you sure you want to reset the work timer?\n\nThis will stop the current "
                       "session and save it to the log file.")));
    resetDialog()->findChild<QorButton*>(QStringLiteral("resetDialog.no"))->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(contents(), logBefore);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("worklogs/state.txt"))));

    press(QStringLiteral("button.reset"));
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    QTest::keyClick(resetDialog(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);

    press(QStringLiteral("button.reset"));
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    resetDialog()->findChild<QorButton*>(QStringLiteral("resetDialog.yes"))->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(resetDialog(), nullptr);
    EXPECT_EQ(tracker->state.value(), WorkState::idle);
    EXPECT_EQ(enabledControls(), "start menu");
    EXPECT_TRUE(contents().startsWith(logBefore));
    EXPECT_TRUE(contents().mid(logBefore.size()).contains("STOP"));
    // The state file exists only while there is a session to come back to. Left behind after a
    // reset, it would bring the ended session back at the next start.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("worklogs/state.txt"))));
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}));
    settle(); // the last reply
}

// A file that cannot be written is said below the status line, with the reason and the path, and
// the notice goes once a retry gets it written.
TEST_F(WorkTimeTrackerScreenTest, AFileThatCannotBeWrittenIsShownUntilARetryWritesIt)
{
    const QString state = folder.filePath(QStringLiteral("worklogs/state.txt"));
    struct Case
    {
        int errorNumber;
        QString reason;
    };
    // Each error number leads to its own sentence. The full disk names the path in brackets, the
    // other two end with it. EIO stands for every reason without a sentence of its own.
    const std::vector<Case> cases = {
        {ENOSPC, QStringLiteral("Your time could not be saved: the disk is full (%1)").arg(state)},
        {EACCES, QStringLiteral("Your time could not be saved: no permission to write ") + state},
        {EIO, QStringLiteral("Your time could not be saved: cannot write ") + state},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.reason.toStdString());
        {
            // The replacement write function is in force only for the enclosing block. When the
            // block ends, the real one is back, and the same retry button that failed inside it
            // succeeds just below.
            const QorAtomicFile::ScopedWriteFunction failing(
                QorAtomicFile::failingAfter(0, fault.errorNumber));
            press(QStringLiteral("button.start"));
            ASSERT_TRUE(waitUntil([this] { return part(QStringLiteral("fileNotice"))->isVisible(); }));
            EXPECT_EQ(textOf(QStringLiteral("fileNotice.text")), fault.reason);
            EXPECT_EQ(part(QStringLiteral("fileNotice"))->accessibleName(), fault.reason);
            // Retried while it still fails: the notice stays.
            part<QorButton>(QStringLiteral("fileNotice.retry"))->kitButton()->click();
            EXPECT_TRUE(part(QStringLiteral("fileNotice"))->isVisible());
        }
        part<QorButton>(QStringLiteral("fileNotice.retry"))->kitButton()->click();
        // Checked without waiting: the retry writes during the click, so the notice has to be gone
        // when click() returns.
        EXPECT_FALSE(part(QStringLiteral("fileNotice"))->isVisible());
        QFile saved(state);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith("state:1\n"));
        // Back to idle for the next case; otherwise Start would be disabled and the next fault
        // would never be met.
        waitForResult(tracker->reset());
    }
}

// While the folder of the logs cannot be made, the transitions wait in memory; once it can, they
// reach the log in order with their own times, and the state file follows.
TEST_F(WorkTimeTrackerScreenTest, LogLinesWrittenWhileFailingArriveAfterwardsInOrder)
{
    const QDir worklogs(folder.filePath(QStringLiteral("worklogs")));
    // The folder made at start-up is removed and a plain file is put under its name. As long as
    // that file exists no folder can be created there, whatever rights the test runs with.
    ASSERT_TRUE(QDir(worklogs).removeRecursively());
    QFile blocker(worklogs.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    press(QStringLiteral("button.start"));
    now = at(QTime(8, 30));
    press(QStringLiteral("button.pause"));
    ASSERT_TRUE(waitUntil([this] { return part(QStringLiteral("fileNotice"))->isVisible(); }));
    EXPECT_TRUE(textOf(QStringLiteral("fileNotice.text"))
                    .startsWith(QStringLiteral("Your time could not be saved: ")));
    // The reset dialog does not promise a log line it cannot write.
    press(QStringLiteral("button.reset"));
    ASSERT_TRUE(waitUntil([this] { return resetDialog() != nullptr; }));
    QStringList dialogTexts;
    for (const QorText* text : resetDialog()->findChildren<QorText*>())
        dialogTexts << text->text();
    EXPECT_FALSE(dialogTexts.join(QLatin1Char('\n')).contains(QStringLiteral("save it to the log file")));
    resetDialog()->findChild<QorButton*>(QStringLiteral("resetDialog.no"))->kitButton()->click();

    // Clearing the way does not write anything by itself. The Resume below is the next transition,
    // and it takes the two waiting lines with it into the log.
    ASSERT_TRUE(QFile::remove(worklogs.path()));
    now = at(QTime(9, 0));
    press(QStringLiteral("button.resume"));
    EXPECT_FALSE(part(QStringLiteral("fileNotice"))->isVisible());
    const QStringList logs = worklogs.entryList({QStringLiteral("worklog_*.txt")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile written(worklogs.filePath(logs.front()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "worklog_" is 8 characters long and the date after it 10, so worklog_2026-03-02.txt gives
    // 2026-03-02.
    const QString date = logs.front().mid(8, 10);
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("START: %1 08:00:00\nPAUSE: %1 08:30:00\nRESUME: %1 09:00:00\n").arg(date));
    QFile state(worklogs.filePath(QStringLiteral("state.txt")));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    // The session is running again, which the file stores as 1, with the 1800 seconds from 08:00
    // to 08:30 on it. The half hour of pause up to 09:00 is not counted.
    EXPECT_TRUE(state.readAll().startsWith("state:1\nelapsedTimeSeconds:1800\n"));
}

// Elapsed and remaining time are set directly, so the cases can sit exactly on the edge of the
// day, and one microsecond past it, without a timer running.
TEST_F(WorkTimeTrackerScreenTest, CardAndStatisticsAroundTheEndOfTheWorkDay)
{
    struct Case
    {
        std::chrono::microseconds elapsed;
        std::chrono::microseconds remaining;
        double progress;
        QRgb progressColor;
        const char* label;
        const char* value;
        const char* estimatedStop;
    };
    const QRgb white = 0xFFFFFFFF;
    // The estimated stop is the clock plus the remaining time: 08:00 plus 06:42 gives 14:42.
    // Overtime begins one microsecond past the full day: the label and the bar's colour change
    // although the value still reads 00:00:00. From there the bar stays full and the estimated
    // stop stays at the current time instead of moving into the past.
    const Case cases[] = {
        {0us, 27720s, 0.0, white, "Remaining", "07:42:00", "15:42:00"},
        {3600s, 24120s, 3600.0 / 27720, white, "Remaining", "06:42:00", "14:42:00"},
        {27720s, 0us, 1.0, white, "Remaining", "00:00:00", "08:00:00"},
        {27720s + 1us, -1us, 1.0, 0xFFFED7AA, "Overtime", "00:00:00", "08:00:00"},
        {27721s, -1s, 1.0, 0xFFFED7AA, "Overtime", "00:00:01", "08:00:00"},
    };
    auto* progress = part<QorLinearProgressIndicator>(QStringLiteral("timerCard.progress"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        tracker->elapsedTime.setValue(c.elapsed);
        tracker->remainingTime.setValue(c.remaining);
        EXPECT_EQ(textOf(QStringLiteral("timerCard.elapsed")), WorkTimeTrackerScreenAccess::abs(c.elapsed));
        EXPECT_DOUBLE_EQ(progress->value(), c.progress);
        EXPECT_EQ(progress->color().rgba(), c.progressColor);
        EXPECT_EQ(textOf(QStringLiteral("statistics.remaining.label")), QString::fromLatin1(c.label));
        EXPECT_EQ(textOf(QStringLiteral("statistics.remaining.value")), QString::fromLatin1(c.value));
        EXPECT_EQ(textOf(QStringLiteral("statistics.workDay.value")), QStringLiteral("07:42:00"));
        // The estimated stop follows its own tick, not the timer.
        QMetaObject::invokeMethod(part<QTimer>(QStringLiteral("statistics.estimatedStop.tick")), "timeout");
        EXPECT_EQ(textOf(QStringLiteral("statistics.estimatedStop.value")),
                  QString::fromLatin1(c.estimatedStop));
    }
    // The last case left the tracker one second in overtime. Moving only the clock now shows that
    // the stop follows the clock and is not fixed at the moment overtime began.
    now = at(QTime(9, 30, 15));
    QMetaObject::invokeMethod(part<QTimer>(QStringLiteral("statistics.estimatedStop.tick")), "timeout");
    EXPECT_EQ(textOf(QStringLiteral("statistics.estimatedStop.value")), QStringLiteral("09:30:15"))
        << "in overtime the stop is now";
}

// Every region painted and every layout asked for while the screen catches up with a change.
class RepaintRecorder : public QObject
{
public:
    // Installed on the application, because a filter on the window alone would not see the events
    // of the widgets inside it. The destructor takes it off again, so each recorder sees only the
    // change made in its own block.
    explicit RepaintRecorder(QWidget* window) : _window(window) { qApp->installEventFilter(this); }
    ~RepaintRecorder() override { qApp->removeEventFilter(this); }

    // In the window's coordinates, so regions from different widgets can be added up and compared
    // with the places of whole parts.
    QRegion painted;
    QSet<QWidget*> paintedWidgets;
    QStringList layouts;

protected:
    // Watches only and returns false, so every event still reaches its widget. Widgets of other
    // windows are passed over.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != _window)
            return false;
        if (event->type() == QEvent::Paint) {
            // A paint event gives its region relative to the widget that is painted; it is moved
            // by that widget's place in the window before it is added.
            painted +=
                static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(_window, QPoint()));
            paintedWidgets << widget;
        } else if (event->type() == QEvent::LayoutRequest)
            layouts << widget->objectName() + QStringLiteral(" (") +
                           QLatin1String(widget->metaObject()->className()) + QLatin1Char(')');
        return false;
    }

private:
    QWidget* _window;
};

// Guards the cost of a running second. A change that makes a label ask for a new layout, or a card
// repaint beneath its clock, fails here although the screen would look the same.
TEST_F(WorkTimeTrackerScreenTest, ATickRepaintsOnlyTheTextsThatChangedAndLaysNothingOut)
{
    const auto placeOf = [&](const QString& name) {
        QWidget* widget = part(name);
        return QRect(widget->mapTo(window, QPoint()), widget->size());
    };
    // Time moves on for the clock and the timer alike, so the estimated stop stays.
    const auto tick = [&](std::chrono::microseconds step) {
        now = now + step;
        // The remaining time falls by as much as the clock rises, so their sum, the estimated
        // stop, keeps its text and has no reason to paint.
        const std::chrono::microseconds elapsed = tracker->elapsedTime.value() + step;
        tracker->elapsedTime.setValue(elapsed);
        tracker->remainingTime.setValue(WorkTimeTracker::kWorkDay - elapsed);
        QMetaObject::invokeMethod(part<QTimer>(QStringLiteral("statistics.estimatedStop.tick")), "timeout");
    };
    tracker->state.setValue(WorkState::running);
    tick(1h);
    // Past the debounced measures of the first show.
    ASSERT_TRUE(test::runPast(500ms));
    // Taken once, before the recorders start. It stays valid because the test also requires that
    // nothing is laid out again, so the parts cannot move.
    const QRegion clocks = QRegion(placeOf(QStringLiteral("timerCard.elapsed"))) +
                           placeOf(QStringLiteral("statistics.remaining.value"));

    {
        // The running second: the two clocks change, the stop and the bar's pixel width do not.
        RepaintRecorder recorder(window);
        tick(1s);
        ASSERT_TRUE(waitUntil([&] { return !recorder.painted.isEmpty(); }));
        // The wait above ends with the first paint. These further milliseconds catch a paint or a
        // layout request that comes late, which would otherwise be missed.
        ASSERT_TRUE(test::runPast(50ms));
        EXPECT_EQ(recorder.layouts.join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_EQ(recorder.painted - clocks, QRegion()) << "painted beyond the clocks";
        // The clocks lie on their cards' fill: nothing beneath them paints again.
        for (QWidget* widget : recorder.paintedWidgets) {
            const QString owner = widget->parentWidget()->objectName();
            EXPECT_TRUE(owner == QLatin1String("timerCard.elapsed") ||
                        owner == QLatin1String("statistics.remaining.value"))
                << "painted: " << widget->metaObject()->className() << " in " << owner.toStdString();
        }
        EXPECT_TRUE(recorder.painted.intersects(placeOf(QStringLiteral("timerCard.elapsed"))));
        EXPECT_TRUE(recorder.painted.intersects(placeOf(QStringLiteral("statistics.remaining.value"))));
    }
    {
        // Enough time for the bar to grow by a pixel.
        RepaintRecorder recorder(window);
        // The bar spans 27720 seconds, so on a bar 400 pixels wide one pixel would stand for about
        // 69 seconds. One second leaves its drawn width as it was; two minutes move it.
        tick(2min);
        ASSERT_TRUE(waitUntil([&] { return !recorder.painted.isEmpty(); }));
        ASSERT_TRUE(test::runPast(50ms));
        EXPECT_EQ(recorder.layouts.join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_EQ(recorder.painted - clocks - placeOf(QStringLiteral("timerCard.progress")), QRegion());
        EXPECT_TRUE(recorder.painted.intersects(placeOf(QStringLiteral("timerCard.progress"))));
    }
}

// The warning follows the tracker's overtimeReached flag alone, not the sign of the remaining
// time. With the flag set and time still remaining, its value stays at zero instead of showing the
// remaining time as overtime.
TEST_F(WorkTimeTrackerScreenTest, OvertimeWarningShowsOnlyOnceOvertimeIsReached)
{
    auto* warning = part(QStringLiteral("overtimeWarning"));
    EXPECT_TRUE(warning->isHidden());

    tracker->overtimeReached.setValue(true);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("overtimeWarning.value")), QStringLiteral("00:00:00"))
        << "remaining time still at the full day";

    tracker->remainingTime.setValue(-(1h + 30s));
    EXPECT_EQ(textOf(QStringLiteral("overtimeWarning.value")), QStringLiteral("01:00:30"));

    tracker->overtimeReached.setValue(false);
    EXPECT_TRUE(warning->isHidden());
}

TEST_F(WorkTimeTrackerScreenTest, StatusLineJoinsStateEmployeeAndOperation)
{
    struct Case
    {
        WorkState state;
        qint64 employeeId;
        qint64 operationId;
        bool listsLoaded;
        const char* text;
        QRgb color;
    };
    // A part is left out when it cannot be named: id 0 is no choice, 99 is in no list, employee 8
    // and operation 6 have no text, and in the last row the lists are not loaded. The parts that
    // remain are joined without a stray comma. The colour depends on the state only.
    const Case cases[] = {
        {WorkState::idle, 0, 0, true, "Ready to start working", 0xFF4B5563},
        {WorkState::running, 7, 5, true, "Currently working, Ann, Imposition", 0xFF16A34A},
        {WorkState::paused, 7, 0, true, "Work paused, Ann", 0xFFEA580C},
        {WorkState::idle, 0, 5, true, "Ready to start working, Imposition", 0xFF4B5563},
        {WorkState::idle, 99, 5, true, "Ready to start working, Imposition", 0xFF4B5563},
        {WorkState::idle, 8, 6, true, "Ready to start working", 0xFF4B5563},
        {WorkState::running, 7, 5, false, "Currently working", 0xFF16A34A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tracker->employees.setValue(
            c.listsLoaded ? listOf({employee(7, QStringLiteral("Ann")), employee(8, std::nullopt)})
                          : nullptr);
        tracker->operations.setValue(
            c.listsLoaded ? listOf({operation(5, QStringLiteral("Imposition")), operation(6, std::nullopt)})
                          : nullptr);
        tracker->selectedEmployeeId.setValue(c.employeeId);
        tracker->selectedOperationId.setValue(c.operationId);
        tracker->state.setValue(c.state);
        auto* text = part<QorText>(QStringLiteral("statusIndicator.text"));
        EXPECT_EQ(text->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(text->effectiveStyle().color->rgba(), c.color);
        EXPECT_EQ(part(QStringLiteral("statusIndicator"))->accessibleName(), QString::fromLatin1(c.text));
    }
}

// Follows a booking from refusal to success. The timer must not depend on the connector: the
// session runs and can be paused while both bookings wait.
TEST_F(WorkTimeTrackerScreenTest, AFailedBookingIsShownBelowTheStatusUntilRetryGetsItThrough)
{
    chooseWork();
    auto* notice = part(QStringLiteral("bookingNotice"));
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("withoutMultipress")), nullptr);

    // The status applies to the listing GET as well, so the start already fails at its first
    // request and no worksheet is opened.
    connector.failStatus = 503;
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 5000));
    EXPECT_EQ(tracker->state.value(), WorkState::running) << "the timer runs all the same";
    EXPECT_EQ(textOf(QStringLiteral("bookingNotice.title")),
              QStringLiteral("Start not booked in MultiPress"));
    EXPECT_EQ(textOf(QStringLiteral("bookingNotice.reason")),
              QStringLiteral("MultiPress refused it (status 503)"));
    EXPECT_EQ(part<QorText>(QStringLiteral("bookingNotice.title"))->effectiveStyle().color->rgba(),
              ScreenPalette::red.shade(900).rgba());
    EXPECT_EQ(notice->accessibleName(),
              QStringLiteral("Start not booked in MultiPress: MultiPress refused it (status 503)"));
    EXPECT_TRUE(part(QStringLiteral("bookingNotice.skip"))->isVisible()) << "any failure can be skipped";

    // The requests of the refused start are dropped here, and those of the retries up to the
    // repair are dropped again below, so that the final comparison holds only what was sent after
    // the connector recovered.
    connector.takeRequests();
    press(QStringLiteral("button.pause"));
    ASSERT_TRUE(noticeCounts(2));
    EXPECT_EQ(textOf(QStringLiteral("bookingNotice.title")), QStringLiteral("Start not booked in MultiPress"))
        << "the first one still leads";

    connector.failStatus = 0;
    connector.takeRequests();
    press(QStringLiteral("bookingNotice.retry"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isHidden(); }, 5000));
    // One Retry sends everything that waits, oldest first: the start's GET and PUT, then the
    // pause's GET and POST. In the other order the pause would find no worksheet to close.
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("PUT handleWorkSheets"),
                           QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}));
}

TEST_F(WorkTimeTrackerScreenTest, ARefusedBookingCanBeSkippedSoThatTheOnesBehindItGoThrough)
{
    chooseWork();
    auto* notice = part(QStringLiteral("bookingNotice"));
    connector.failStatus = 400;
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 5000));
    auto* skip = part<QorButton>(QStringLiteral("bookingNotice.skip"));
    EXPECT_TRUE(skip->isVisible());
    EXPECT_EQ(skip->kitButton()->accessibleName(), QStringLiteral("Skip"));
    press(QStringLiteral("button.pause"));
    ASSERT_TRUE(noticeCounts(2));

    connector.failStatus = 0;
    // Looked up from the window at each call, like the reset dialog, and null again once the
    // question is answered.
    connector.takeRequests();
    // A question first, naming the booking by its own time; keeping it changes nothing.
    const auto question = [this] { return window->findChild<QorAlertDialog*>(QStringLiteral("skipDialog")); };
    press(QStringLiteral("bookingNotice.skip"));
    ASSERT_TRUE(waitUntil([&] { return question() && question()->isVisible(); }));
    EXPECT_EQ(question()->accessibleName(), QStringLiteral("Start not booked in MultiPress"));
    const auto texts = question()->findChildren<QorText*>();
    // Only the beginning is compared. It holds the time of the booking in question, 08:00:00,
    // which is what tells the user which booking would be given up.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QorText* text) {
        return text->text().startsWith(QStringLiteral("Give up the booking of 2026-03-02 08:00:00?"));
    }));
    question()->findChild<QorButton*>(QStringLiteral("skipDialog.no"))->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !question(); }));
    EXPECT_EQ(tracker->waitingBookings(), 2u);

    press(QStringLiteral("bookingNotice.skip"));
    ASSERT_TRUE(waitUntil([&] { return question() && question()->isVisible(); }));
    question()->findChild<QorButton*>(QStringLiteral("skipDialog.yes"))->kitButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isHidden(); }, 5000));
    // The start was given up; the pause behind it found no worksheet to close.
    EXPECT_EQ(connector.takeRequests(), QStringList({QStringLiteral("GET handleWorkSheets")}));
    // Nothing may stay behind: a pause with no worksheet to close is finished, not failed, and
    // must not bring the notice back.
    EXPECT_EQ(tracker->waitingBookings(), 0u);
}

class WorkTimeTrackerScreenWithoutConnectorTest : public WorkTimeTrackerScreenTest
{
protected:
    void SetUp() override
    {
        // Must come before the base SetUp(), in which the screen creates its tracker and the
        // tracker asks for a server.
        withoutConnector = true;
        WorkTimeTrackerScreenTest::SetUp();
    }
};

// Without a connector there is nothing that could be retried later, so the booking notice is not
// even built and a start leaves no booking waiting. The connected screen is the reverse: there the
// quiet line does not exist.
TEST_F(WorkTimeTrackerScreenWithoutConnectorTest, OneQuietLineSaysTheTimerRunsWithoutMultiPress)
{
    EXPECT_EQ(textOf(QStringLiteral("withoutMultipress")),
              QStringLiteral("The timer runs without MultiPress"));
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("bookingNotice")), nullptr);
    chooseWork();
    press(QStringLiteral("button.start"));
    settle();
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_TRUE(connector.requests.isEmpty());
    EXPECT_EQ(tracker->waitingBookings(), 0u);
}

// Runs `look` once, at the first paint of the widget named `name`.
class AtFirstPaint : public QObject
{
public:
    AtFirstPaint(QString name, std::function<void()> look) : _name(std::move(name)), _look(std::move(look))
    {
        // On the application, because the widget to watch does not exist yet when this object is
        // made; it is recognised by its name when it paints.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The function is taken out of _look before it is called. If it causes another paint of
        // the same widget while it runs, or later, the empty _look stops a second call.
        if (_look && event->type() == QEvent::Paint && watched->objectName() == _name)
            std::exchange(_look, {})();
        return false;
    }

private:
    QString _name;
    std::function<void()> _look;
};

// A timer that comes back from its state file in overtime; the employee list arrives while the
// first frame is painted.
class WorkTimeTrackerScreenFirstFrameTest : public WorkTimeTrackerScreenTest
{
protected:
    // The state file has to be there before the base SetUp() creates the tracker that reads it.
    // 28830 seconds are 8:00:30, which is 1110 seconds or 00:18:30 beyond the day of 7:42:00. The
    // session's date is the date of `now`, so it is still today's session.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("worklogs")));
        QFile state(folder.filePath(QStringLiteral("worklogs/state.txt")));
        ASSERT_TRUE(state.open(QIODevice::WriteOnly));
        state.write("state:2\nelapsedTimeSeconds:28830\nsessionDate:2026-03-02\n");
        state.close();
        WorkTimeTrackerScreenTest::SetUp();
    }

    bool warningInFirstFrame = false;
    // A member, so it is constructed before SetUp() runs and is watching when the window first
    // paints. By that time SetUp() has already set `screen`, which the function uses.
    AtFirstPaint firstPaint{
        QStringLiteral("timerCard"), [this] {
            auto* warning = screen->findChild<QWidget*>(QStringLiteral("overtimeWarning"));
            warningInFirstFrame = warning && warning->isVisible();
            // Set in the middle of the first paint, before the drawer with its selects has been
            // built. A select that only listened for later changes would miss this list and stay
            // empty.
            screen->tracker()->employees.setValue(listOf({employee(7, QStringLiteral("Ann"))}));
        }};
};

TEST_F(WorkTimeTrackerScreenFirstFrameTest, ShowsTheOvertimeAtOnceAndOffersTheListThatCameMeanwhile)
{
    EXPECT_TRUE(warningInFirstFrame);
    EXPECT_EQ(textOf(QStringLiteral("overtimeWarning.value")), QStringLiteral("00:18:30"));
    // Found by its base class and then cast: Qt's Q_OBJECT macro does not work in class templates,
    // so findChild() cannot tell one QorSelect type from another. The cast gives null when the
    // element type is not the expected one.
    auto* employees =
        dynamic_cast<QorSelect<Employee>*>(part<QorSelectBase>(QStringLiteral("select.employee")));
    ASSERT_NE(employees, nullptr);
    ASSERT_EQ(employees->items().size(), 1u);
    EXPECT_EQ(employees->items().front().name, QStringLiteral("Ann"));
    // The tray offers Resume for the paused day.
    const QMenu* menu = WorkTimeTrackerScreenAccess::tray(*screen).menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("tray.resume"))->isEnabled());
}

TEST_F(WorkTimeTrackerScreenTest, DrawerSelectsFollowTheListsAndReloadOperations)
{
    auto* employees =
        dynamic_cast<QorSelect<Employee>*>(part<QorSelectBase>(QStringLiteral("select.employee")));
    auto* operations =
        dynamic_cast<QorSelect<Operation>*>(part<QorSelectBase>(QStringLiteral("select.operation")));
    ASSERT_TRUE(employees && operations);
    EXPECT_TRUE(employees->items().empty());

    // A saved choice that the list does not hold shows nothing.
    tracker->selectedEmployeeId.setValue(42);
    // Operation 9 is not offered to employee 7. It stays chosen until the real list arrives, where
    // it must show as nothing chosen and not as a leftover.
    tracker->selectedOperationId.setValue(9);
    tracker->employees.setValue(listOf({employee(7, QStringLiteral("Ann")), employee(8, std::nullopt)}));
    ASSERT_EQ(employees->items().size(), 2u);
    EXPECT_FALSE(employees->value().has_value());

    employees->openPopup();
    ASSERT_NE(employees->popup(), nullptr);
    QStringList labels;
    const auto entries = employees->popup()->findChildren<QorSelectItemButtonBase*>();
    for (const auto* entry : entries)
        labels << entry->label()->text();
    EXPECT_EQ(labels, QStringList({QStringLiteral("Ann"), QStringLiteral("--")}));

    // From here on the choice is made as the user makes it. Unlike in chooseWork(), picking the
    // employee makes the tracker fetch that employee's operations, which arrive over the loopback
    // and therefore need the wait.
    entries.first()->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !operations->items().empty(); }));
    EXPECT_EQ(tracker->selectedEmployeeId.value(), 7);
    ASSERT_TRUE(employees->value().has_value());
    EXPECT_EQ(employees->value()->name, QStringLiteral("Ann"));
    // value(0) gives an empty string when nothing was counted, so a missing request fails the
    // comparison and does not stop the test run.
    EXPECT_EQ(connector.requests.value(0), QStringLiteral("GET getEmployeeInfo"));
    EXPECT_EQ(operations->items().front().operation, QStringLiteral("Imposition"));
    EXPECT_FALSE(operations->value().has_value()) << "operation 9 is not in the new list";

    operations->openPopup();
    ASSERT_NE(operations->popup(), nullptr);
    operations->popup()->findChildren<QorSelectItemButtonBase*>().first()->kitButton()->click();
    EXPECT_EQ(tracker->selectedOperationId.value(), 5);
    ASSERT_TRUE(operations->value().has_value());
    EXPECT_EQ(operations->value()->operationNumber, 5);
    EXPECT_EQ(part<QorText>(QStringLiteral("statusIndicator.text"))->text(),
              QStringLiteral("Ready to start working, Ann, Imposition"));
    // What a screen reader says on reaching each field.
    EXPECT_EQ(employees->field()->accessibleName(), QStringLiteral("Employee"));
    EXPECT_EQ(employees->field()->accessibleDescription(), QStringLiteral("Ann"));
    EXPECT_EQ(operations->field()->accessibleName(), QStringLiteral("Operation"));
    EXPECT_EQ(operations->field()->accessibleDescription(), QStringLiteral("Imposition"));
    // The operations, then the day's worksheets, listed and checked for one left open.
    EXPECT_TRUE(waitUntil([&] { return connector.requests.size() == 3; }));
    EXPECT_EQ(connector.requests,
              QStringList({QStringLiteral("GET getEmployeeInfo"), QStringLiteral("GET handleWorkSheets"),
                           QStringLiteral("GET handleWorkSheets")}));
    // Lets the last replies be handled before the window and the connector go.
    settle();
}

// The worksheet a session opened is closed for the same employee: however the session began
// (here the tray, which leaves the drawer as it was), the choice stays until it ends.
TEST_F(WorkTimeTrackerScreenTest, ASessionStartedWhileTheDrawerIsOpenLocksTheChoiceUntilItEnds)
{
    const QorScaffoldModel* model = &part<QorScaffold>(QStringLiteral("screenScaffold"))->model();
    auto* employees =
        dynamic_cast<QorSelect<Employee>*>(part<QorSelectBase>(QStringLiteral("select.employee")));
    ASSERT_NE(employees, nullptr);
    chooseWork();
    // A second employee in the list gives the open select, and chooseEmployee(8) further down, a
    // real alternative. Without one, a refusal could simply mean that the number is unknown.
    tracker->employees.setValue(
        listOf({employee(7, QStringLiteral("Ann")), employee(8, QStringLiteral("Bob"))}));
    press(QStringLiteral("drawerMenuButton.button"));
    ASSERT_TRUE(waitUntil([&] { return model->isDrawerOpen(); }));
    employees->openPopup();
    ASSERT_NE(employees->popup(), nullptr);

    QAction* start =
        WorkTimeTrackerScreenAccess::tray(*screen).menu()->findChild<QAction*>(QStringLiteral("tray.start"));
    ASSERT_NE(start, nullptr);
    start->trigger();
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    // The tray entry knows nothing of the drawer, so it is the change of state that has to close
    // both the drawer and the list open over it.
    EXPECT_TRUE(waitUntil([&] { return !model->isDrawerOpen(); }));
    EXPECT_EQ(employees->popup(), nullptr) << "the open list closed with it";
    EXPECT_TRUE(employees->disabled());
    EXPECT_TRUE(part<QorSelectBase>(QStringLiteral("select.operation"))->disabled());

    // Every other way in is refused too: the list does not open, the engine keeps its choice.
    employees->openPopup();
    EXPECT_EQ(employees->popup(), nullptr);
    EXPECT_FALSE(tracker->chooseEmployee(8));
    // 0 means no choice, so taking the choice back is refused during a session just as changing it
    // is.
    EXPECT_FALSE(tracker->chooseOperation(0));
    EXPECT_EQ(tracker->selectedEmployeeId.value(), 7);
    EXPECT_EQ(tracker->selectedOperationId.value(), 5);

    connector.takeRequests();
    press(QStringLiteral("button.pause"));
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(connector.takeRequests(),
              QStringList({QStringLiteral("GET handleWorkSheets"), QStringLiteral("POST handleWorkSheets")}))
        << "the worksheet of the employee who started is closed";
    EXPECT_FALSE(tracker->chooseEmployee(8)) << "a paused session is still a session";

    // The state is set directly, so nothing is booked and no dialog is needed. The lock has to
    // follow the state itself, not the button that usually changes it.
    tracker->state.setValue(WorkState::idle);
    EXPECT_FALSE(employees->disabled());
    EXPECT_TRUE(tracker->chooseEmployee(8));
    settle();
}

// Before a start without a full choice the user hears that nothing will be booked, and can choose;
// a session started so says it quietly.
TEST_F(WorkTimeTrackerScreenTest, WithoutAChoiceTheScreenSaysNothingWillBeBooked)
{
    const QorScaffoldModel* model = &part<QorScaffold>(QStringLiteral("screenScaffold"))->model();
    auto* hint = part(QStringLiteral("selectionHint"));
    // A choice an earlier test of this process stored may have been restored.
    settle();
    // Both numbers at 0 is the state with nothing chosen; the hint goes only when both are set, as
    // the steps below show.
    tracker->selectedEmployeeId.setValue(0);
    tracker->selectedOperationId.setValue(0);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("selectionHint.text")),
              QStringLiteral("Nothing will be booked in MultiPress without an employee and an operation"));
    press(QStringLiteral("selectionHint.choose"));
    EXPECT_TRUE(waitUntil([&] { return model->isDrawerOpen(); }));

    chooseWork();
    EXPECT_TRUE(hint->isHidden());
    tracker->selectedOperationId.setValue(0);
    EXPECT_TRUE(hint->isVisible()) << "an employee alone books nothing";

    press(QStringLiteral("button.start"));
    EXPECT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::running; }));
    EXPECT_EQ(textOf(QStringLiteral("selectionHint.text")),
              QStringLiteral("Not booked: no employee/operation chosen"));
    EXPECT_TRUE(part(QStringLiteral("selectionHint.choose"))->isHidden());
    settle();
    // Only worksheet requests are of interest; the filter leaves out any other request that may
    // have gone out meanwhile. The settle() before it gives a wrongly sent booking time to arrive,
    // without which an empty list would prove little.
    EXPECT_EQ(connector.takeRequests().filter(QStringLiteral("handleWorkSheets")), QStringList{});
}

TEST_F(WorkTimeTrackerScreenTest, MenuButtonOpensTheDrawerOnlyWhileIdle)
{
    const QorScaffoldModel* model = &part<QorScaffold>(QStringLiteral("screenScaffold"))->model();
    // Setting the state is enough to darken the button, so the drawer cannot be opened from the
    // keyboard during a session either.
    tracker->state.setValue(WorkState::running);
    EXPECT_FALSE(part<QorButton>(QStringLiteral("drawerMenuButton.button"))->kitButton()->isEnabled());
    tracker->state.setValue(WorkState::idle);
    tracker->elapsedTime.setValue(0us);
    tracker->remainingTime.setValue(27720s);
    tracker->overtimeReached.setValue(false);
    press(QStringLiteral("drawerMenuButton.button"));
    EXPECT_TRUE(waitUntil([&] { return model->isDrawerOpen(); }));
}

TEST_F(WorkTimeTrackerScreenTest, MyHoursOpensWithCtrlHAndFromTheDrawerAndEscapeCloses)
{
    QorNavigator* navigator = window->findChild<QorNavigator*>();
    const auto opened = [navigator] { return navigator->currentRouteName() == MyHoursPage::kRoute; };
    // Tested while running because the drawer is locked then: the shortcut is the way to the hours
    // that works during a session.
    tracker->state.setValue(WorkState::running);
    QTest::keyClick(screen, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil(opened));
    QTest::keyClick(navigator->currentPage(), Qt::Key_Escape);
    EXPECT_EQ(navigator->currentRouteName(), QStringLiteral("/"));

    tracker->state.setValue(WorkState::idle);
    press(QStringLiteral("drawerMenuButton.button"));
    const QorScaffoldModel* model = &part<QorScaffold>(QStringLiteral("screenScaffold"))->model();
    ASSERT_TRUE(waitUntil([&] { return model->isDrawerOpen(); }));
    press(QStringLiteral("drawer.myHours"));
    ASSERT_TRUE(waitUntil(opened));
    // The drawer has to close by itself when the page opens; otherwise it would still lie over the
    // screen when the page is closed.
    EXPECT_FALSE(model->isDrawerOpen());
    EXPECT_EQ(part<QorButton>(QStringLiteral("drawer.myHours"))->kitButton()->accessibleName(),
              QStringLiteral("My hours"));
}

TEST_F(WorkTimeTrackerScreenTest, TabRunsFromTheMenuThroughTheTimerButtonsInReadingOrder)
{
    const QStringList names{QStringLiteral("drawerMenuButton.button"), QStringLiteral("button.start"),
                            QStringLiteral("button.pause"), QStringLiteral("button.resume"),
                            QStringLiteral("button.reset")};
    QHash<QWidget*, QString> nameOf;
    for (const QString& name : names)
        nameOf.insert(part<QorButton>(name)->kitButton(), name);
    QWidget* first = part<QorButton>(names.first())->kitButton();
    QStringList order;
    QWidget* widget = first;
    // Qt's focus chain is a ring, so the walk ends when it is back at the menu button. It also
    // passes disabled buttons, so one walk checks the order of all five although they are never
    // lit together. Widgets between them that are not in the table are passed over.
    do {
        if (nameOf.contains(widget))
            order << nameOf.value(widget);
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, names);
}

TEST_F(WorkTimeTrackerScreenTest, EveryTabStopHasANameAndTheBodyIsNone)
{
    chooseWork();
    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::running; }));
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only what the Tab key can stop at now is checked. The policy is a set of flags, so the
        // Tab bit is tested; comparing with Qt::TabFocus would miss widgets that also take the
        // focus by click.
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        const QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(widget);
        if (!readable || readable->text(QAccessible::Name).isEmpty())
            unnamed << widget->objectName() + QStringLiteral(" (") +
                           QLatin1String(widget->metaObject()->className()) + QLatin1Char(')');
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(part(QStringLiteral("body"))->focusPolicy(), Qt::NoFocus);
}

// Pressing a button from the keyboard leaves the focus on the button that is lit next, not on
// one that has just gone dark.
TEST_F(WorkTimeTrackerScreenTest, TheKeyboardFocusMovesOnToTheNextLitButton)
{
    chooseWork();
    const auto focused = [&](const QString& name) {
        // Asks the window which child holds its focus, which does not require the window to be the
        // active one. On a test platform without a window manager that cannot be relied on.
        return window->focusWidget() == part<QorButton>(name)->kitButton();
    };

    press(QStringLiteral("button.start"));
    ASSERT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::running; }));
    EXPECT_TRUE(focused(QStringLiteral("button.pause")));

    // Sent to whatever has the focus, not to a button looked up by name, so the pause happens only
    // if the focus really moved there.
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return tracker->state.value() == WorkState::paused; }));
    EXPECT_TRUE(focused(QStringLiteral("button.resume")));
}

// Every text of the screen and every name a screen reader hears follows the frame's language;
// back in English they are exactly the English ones again.
TEST_F(WorkTimeTrackerScreenTest, EveryTextAndNameFollowsTheLanguage)
{
    chooseWork();
    // The operation without a text brings the "--" label into the comparison, which must stay the
    // same in both languages.
    tracker->operations.setValue(listOf({operation(5, QStringLiteral("Imposition")), operation(6, {})}));
    QStringList english = shownTexts();
    english.sort();

    speak(QStringLiteral("nl_NL"));
    EXPECT_EQ(part<QorButton>(QStringLiteral("button.start"))->kitButton()->accessibleName(),
              QStringLiteral("Starten"));
    EXPECT_EQ(part<QorButton>(QStringLiteral("drawerMenuButton.button"))->kitButton()->accessibleName(),
              QStringLiteral("Menu"));
    EXPECT_EQ(textOf(QStringLiteral("timerCard.caption")), QStringLiteral("Huidige werktijd"));
    EXPECT_EQ(textOf(QStringLiteral("statistics.remaining.label")), QStringLiteral("Resterend"));
    EXPECT_EQ(textOf(QStringLiteral("overtimeWarning.heading")), QStringLiteral("OVERWERK BEREIKT!"));
    EXPECT_EQ(textOf(QStringLiteral("statusIndicator.text")),
              QStringLiteral("Klaar om te beginnen, Ann, Imposition"));
    EXPECT_EQ(part(QStringLiteral("statusIndicator"))->accessibleName(),
              QStringLiteral("Klaar om te beginnen, Ann, Imposition"));
    EXPECT_EQ(textOf(QStringLiteral("select.employee.label")), QStringLiteral("Medewerker"));
    EXPECT_EQ(part<QorSelectBase>(QStringLiteral("select.employee"))->field()->accessibleName(),
              QStringLiteral("Medewerker"));
    EXPECT_EQ(part<QorSelectBase>(QStringLiteral("select.operation"))->placeholder(),
              QStringLiteral("Kies een bewerking"));
    // What stays is what has no language: the product's name, the chosen records, the clocks, and
    // the build's stamp as its record spells it.
    const QRegularExpression neutral(
        QStringLiteral("^(|Qor - work time tracker|Menu|Ann|Imposition|--|[0-9:]+|Build .* Version .*)$"));
    QStringList dutch = shownTexts();
    dutch.sort();
    QStringList unchanged;
    for (const QString& text : dutch) {
        // Cuts off the object's name at the first separator and keeps the rest whole, even if it
        // holds a colon: "timerCard.elapsed: 00:00:00" leaves "00:00:00", which counts as neutral.
        // Without the cut, the pattern, which is anchored at both ends, would never match.
        const QString shown = text.section(QRegularExpression(QStringLiteral("(: | named: )")), 1);
        // An entry found word for word in the English list, and not neutral, was not translated. A
        // new text that is rightly the same in both languages has to be added to the pattern.
        if (english.contains(text) && !neutral.match(shown).hasMatch())
            unchanged << text;
    }
    EXPECT_TRUE(unchanged.isEmpty()) << unchanged.join(QStringLiteral(" | ")).toStdString();

    speak(QStringLiteral("en_US"));
    QStringList again = shownTexts();
    again.sort();
    EXPECT_EQ(again, english);
}

// The screen in each language it speaks, started in that language.
class WorkTimeTrackerScreenInLanguage : public WorkTimeTrackerScreenTest,
                                        public ::testing::WithParamInterface<const char*>
{
protected:
    // Set in the constructor because GoogleTest calls SetUp() after it, and SetUp() already needs
    // the language.
    WorkTimeTrackerScreenInLanguage() { locale = QLatin1String(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Languages, WorkTimeTrackerScreenInLanguage, ::testing::Values("en_US", "nl_NL"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Renders the window in each situation the user meets and checks on each picture what the user
// looks at: the card, which buttons are lit and in what colour, the dialog's answers, the drawer.
// The Dutch pictures are named with "-nl".
TEST_P(WorkTimeTrackerScreenInLanguage, Screenshots)
{
    ASSERT_TRUE(waitUntil(
        [&] { return window->findChild<QorApp*>()->localizations()->locale() == QLocale(locale); }));
    // QOR_RENEW_SCREENSHOTS=1 saves the pictures over the committed ones.
    const test::QorScreenshotFolder pictures(QStringLiteral(QOR_SCREENSHOTS));
    ASSERT_TRUE(pictures.isValid());
    const QString suffix = locale == QLatin1String("en_US") ? QString() : QStringLiteral("-nl");
    // Returns the picture, so its checks are EXPECTs: one picture that cannot be saved or one text
    // cut short is reported and the remaining pictures are still made.
    const auto shoot = [&](const QString& name) {
        QMetaObject::invokeMethod(part<QTimer>(QStringLiteral("statistics.estimatedStop.tick")), "timeout");
        // Every layout the change asked for, however many turns it takes.
        settle();
        QPixmap shot = window->grab();
        QPainter painter(&shot);
        // The windows over the screen: the dialog, an open select's list.
        for (QWidget* above : QApplication::topLevelWidgets()) {
            // A dialog or an open list is a window of its own, so grab() on the main window does
            // not contain it. Walking up the parents finds those that belong to this window, and
            // each is painted at its offset from the window's corner.
            QWidget* owner = above->parentWidget();
            while (owner && owner != window)
                owner = owner->parentWidget();
            if (owner && above->isVisible())
                painter.drawPixmap(above->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()),
                                   above->grab());
        }
        // The painter has to let go of the pixmap before it is saved and converted.
        painter.end();
        EXPECT_TRUE(shot.save(pictures.filePath(name + suffix + QStringLiteral(".png"))))
            << name.toStdString();
        // No text shown is cut short of the lines it wraps into.
        for (const QorText* text : window->findChildren<QorText*>()) {
            if (text->isVisible() && text->hasHeightForWidth()) {
                EXPECT_GE(text->height(), text->heightForWidth(text->width()))
                    << name.toStdString() << ": " << text->text().toStdString();
            }
        }
        return shot.toImage();
    };
    // A card's fill just inside its top edge, clear of the rounded corners and the content.
    const auto cardFill = [&](const QImage& shot, const QString& name) {
        // Works only while the card is in view, since it reads the finished picture and not the
        // widget.
        const QWidget* card = part(name);
        return test::colourAt(shot, window, card, QPoint(card->width() / 2, 3));
    };
    chooseWork();
    tracker->employees.setValue(
        listOf({employee(7, QStringLiteral("Ann Peeters")), employee(8, QStringLiteral("Bram Claes"))}));

    const ScreenPalette& blue = ScreenPalette::blue;
    const ScreenPalette& green = ScreenPalette::green;
    const ScreenPalette& orange = ScreenPalette::orange;
    const ScreenPalette& red = ScreenPalette::red;
    const QColor pale; // the button is disabled
    struct Look
    {
        const char* picture;
        WorkState state;
        std::chrono::microseconds elapsed;
        std::array<QColor, 4> buttons; // start, pause, resume, reset
        const ScreenPalette& remainingCard;
    };
    // Each row lists the colours in the order of `buttons` below. 2:13:07 is well within the day;
    // 8:05:12 is 29112 seconds, which is 1392 seconds over 27720 and so turns the remaining card
    // orange and brings up the warning.
    const Look looks[] = {
        {"idle", WorkState::idle, 0us, {green.color(), pale, pale, pale}, green},
        {"running", WorkState::running, 2h + 13min + 7s, {pale, orange.color(), pale, red.color()}, green},
        {"paused", WorkState::paused, 2h + 13min + 7s, {pale, pale, blue.color(), red.color()}, green},
        {"overtime", WorkState::running, 8h + 5min + 12s, {pale, orange.color(), pale, red.color()}, orange},
    };
    const char* const buttons[] = {"button.start", "button.pause", "button.resume", "button.reset"};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.picture);
        tracker->state.setValue(look.state);
        tracker->elapsedTime.setValue(look.elapsed);
        tracker->remainingTime.setValue(27720s - look.elapsed);
        tracker->overtimeReached.setValue(look.elapsed > 27720s);
        const QImage shot = shoot(QLatin1String(look.picture));

        EXPECT_EQ(cardFill(shot, QStringLiteral("timerCard")), blue.color());
        EXPECT_EQ(cardFill(shot, QStringLiteral("statistics.remaining")), look.remainingCard.shade(50));
        for (std::size_t index = 0; index < look.buttons.size(); ++index) {
            const QColor fill =
                test::buttonFill(shot, window, part<QorButton>(QLatin1String(buttons[index])));
            // A default QColor is invalid, and that marks a disabled button. Its exact colour is
            // not fixed here, only that it is pale.
            if (look.buttons[index].isValid())
                EXPECT_EQ(fill, look.buttons[index]) << buttons[index];
            else
                EXPECT_TRUE(test::isPale(fill)) << buttons[index] << " " << fill.name().toStdString();
        }
        if (look.elapsed > 27720s) {
            EXPECT_EQ(cardFill(shot, QStringLiteral("overtimeWarning")), red.shade(50));
        }
    }

    // A start that did not reach MultiPress.
    tracker->state.setValue(WorkState::running);
    tracker->elapsedTime.setValue(2h + 13min + 7s);
    tracker->remainingTime.setValue(27720s - (2h + 13min + 7s));
    tracker->overtimeReached.setValue(false);
    // Put directly into the tracker, so the picture needs no failing connector and no waiting for
    // one.
    tracker->bookingFailure.setValue(MultipressBookingFailure{
        MultipressBooking::Transition::start, MultipressBookingFailure::Problem::noAnswer, std::nullopt, 1});
    const QImage failed = shoot(QStringLiteral("booking-failed"));
    EXPECT_EQ(cardFill(failed, QStringLiteral("bookingNotice")), red.shade(50));
    EXPECT_EQ(test::buttonFill(failed, window, part<QorButton>(QStringLiteral("bookingNotice.retry"))),
              red.shade(600));
    // The visible region is what the surrounding widgets leave uncovered by clipping. If it spans
    // the widget's own rectangle, no edge of the notice is cut off or scrolled out of view.
    EXPECT_TRUE(part(QStringLiteral("bookingNotice"))->visibleRegion().boundingRect() ==
                part(QStringLiteral("bookingNotice"))->rect())
        << "the whole notice is in view";
    // Also below the overtime warning.
    tracker->elapsedTime.setValue(8h + 5min + 12s);
    tracker->remainingTime.setValue(27720s - (8h + 5min + 12s));
    tracker->overtimeReached.setValue(true);
    shoot(QStringLiteral("booking-failed-overtime"));
    EXPECT_TRUE(part(QStringLiteral("bookingNotice"))->visibleRegion().boundingRect() ==
                part(QStringLiteral("bookingNotice"))->rect())
        << "the whole notice is in view in overtime";
    tracker->bookingFailure.setValue(std::nullopt);
    tracker->elapsedTime.setValue(2h + 13min + 7s);
    tracker->remainingTime.setValue(27720s - (2h + 13min + 7s));
    tracker->overtimeReached.setValue(false);
    settle();

    // A sleep while the timer ran, asked about below the status line, moving nothing above it.
    const auto pausePlace = [this] { return part(QStringLiteral("button.pause"))->mapTo(window, QPoint()); };
    // Measured after the failure notice is gone and the layout has settled; otherwise its
    // disappearance could be taken for a move caused by the new notice.
    const QPoint pauseBefore = pausePlace();
    const QorInstant fellAsleep = at(QTime(17, 2));
    // 17:02 plus 14 hours and 59 minutes is 08:01 on the next day, the two times the text has to
    // name.
    tracker->question.setValue(WorkTimeQuestion{WorkTimeQuestion::Kind::slept, fellAsleep,
                                                fellAsleep + 14h + 59min, 2h + 13min + 7s, fellAsleep});
    settle();
    const QImage slept = shoot(QStringLiteral("sleep-question"));
    EXPECT_EQ(pausePlace(), pauseBefore) << "the notice moved the buttons under the pointer";
    EXPECT_EQ(cardFill(slept, QStringLiteral("timeNotice")), orange.shade(50));
    EXPECT_EQ(test::buttonFill(slept, window, part<QorButton>(QStringLiteral("timeNotice.pause"))),
              orange.shade(600));
    // The expected text comes from DesktopText, not from a literal, so the same check holds in
    // both languages.
    EXPECT_EQ(textOf(QStringLiteral("timeNotice.text")),
              DesktopText::sleptWhileRunning(QStringLiteral("17:02"), QStringLiteral("08:01")));
    EXPECT_TRUE(part(QStringLiteral("timeNotice"))->visibleRegion().boundingRect() ==
                part(QStringLiteral("timeNotice"))->rect())
        << "the whole notice is in view";
    tracker->question.setValue(std::nullopt);

    press(QStringLiteral("button.reset"));
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    const QImage asked = shoot(QStringLiteral("reset-dialog"));
    const QorCustomerScheme scheme = QorCustomerSchemes::_schemeNeutral();
    EXPECT_EQ(test::buttonFill(asked, window,
                               resetDialog()->findChild<QorButton*>(QStringLiteral("resetDialog.no"))),
              scheme.dangerColor());
    EXPECT_EQ(test::buttonFill(asked, window,
                               resetDialog()->findChild<QorButton*>(QStringLiteral("resetDialog.yes"))),
              scheme.confirmColor());
    EXPECT_EQ(cardFill(asked, QStringLiteral("timerCard")), blue.color())
        << "the window behind is not darkened";
    // Closes the dialog without a reset, so the pictures that follow start from a window with
    // nothing over it.
    resetDialog()->reject();
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));

    // The menu button is lit only when idle, so the state has to change before it can be pressed.
    tracker->state.setValue(WorkState::idle);
    tracker->elapsedTime.setValue(0us);
    tracker->remainingTime.setValue(27720s);
    tracker->overtimeReached.setValue(false);
    press(QStringLiteral("drawerMenuButton.button"));
    const QWidget* drawer = window->findChild<QWidget*>(QStringLiteral("drawer.dynamic"));
    ASSERT_NE(drawer, nullptr);
    // The drawer slides in. A picture taken before it stands at the left edge and its animation
    // has stopped would differ from run to run.
    ASSERT_TRUE(waitUntil([&] {
        const auto* slide = drawer->findChild<QAbstractAnimation*>();
        return drawer->x() == 0 && (!slide || slide->state() == QAbstractAnimation::Stopped);
    }));
    const QImage opened = shoot(QStringLiteral("drawer"));
    // Open at the left over the whole height, the page still seen beside it.
    EXPECT_EQ(drawer->mapToGlobal(QPoint()), window->mapToGlobal(QPoint()));
    EXPECT_EQ(drawer->height(), window->height());
    const QWidget* card = part(QStringLiteral("timerCard"));
    const int middle = card->mapTo(window, card->rect().center()).y();
    // Two points at the height of the timer card, 4 pixels on either side of the drawer's right
    // edge. The inner one must be the drawer's pale fill, the outer one still the card's blue,
    // which shows that the drawer neither covers the page completely nor pushes the card away.
    const QColor inside = opened.pixelColor(drawer->width() - 4, middle);
    const QColor beside = opened.pixelColor(drawer->width() + 4, middle);
    EXPECT_TRUE(test::isPale(inside)) << inside.name().toStdString();
    EXPECT_GT(beside.blue(), beside.red() + 40)
        << "the card beside the drawer: " << beside.name().toStdString();

    // The employee's list open on the chosen one.
    auto* employees = part<QorSelectBase>(QStringLiteral("select.employee"));
    employees->openPopup();
    ASSERT_TRUE(waitUntil([&] { return employees->popup() && employees->popup()->isVisible(); }));
    shoot(QStringLiteral("select-open"));
    // Closed before the choice is cleared, so that the list does not lie over the placeholders in
    // the next picture.
    employees->closePopup();

    // Nothing chosen: the selects show what to choose, and so does the line below the status.
    tracker->selectedEmployeeId.setValue(0);
    tracker->selectedOperationId.setValue(0);
    shoot(QStringLiteral("drawer-nothing-chosen"));
    EXPECT_TRUE(employees->field()->findChild<QorText*>(QStringLiteral("select.placeholder"))->isVisible());
    part<QorScaffold>(QStringLiteral("screenScaffold"))->closeDrawer();
    // The model says closed while the slide may still be under way, so both are waited for before
    // the last picture.
    ASSERT_TRUE(waitUntil([&] {
        const auto* slide = drawer->findChild<QAbstractAnimation*>();
        return !part<QorScaffold>(QStringLiteral("screenScaffold"))->model().isDrawerOpen() &&
               (!slide || slide->state() == QAbstractAnimation::Stopped);
    }));
    shoot(QStringLiteral("nothing-chosen"));
    EXPECT_TRUE(part(QStringLiteral("selectionHint"))->isVisible());
}

} // namespace

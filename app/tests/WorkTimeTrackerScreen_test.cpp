#include "qor/app/ScreenPalette.h"
#include "qor/app/WorkTimeTrackerScreen.h"
#include "qor/core/QorBuildVersion.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/QorAlertDialog.h"
#include "qor/ui_kit/QorApp.h"
#include "qor/ui_kit/QorButton.h"
#include "qor/ui_kit/QorDisabled.h"
#include "qor/ui_kit/QorFakeWindowManager.h"
#include "qor/ui_kit/QorKitButton.h"
#include "qor/ui_kit/QorLinearProgressIndicator.h"
#include "qor/ui_kit/QorLocaleModel.h"
#include "qor/ui_kit/QorMinSizeContainer.h"
#include "qor/ui_kit/QorScaffold.h"
#include "qor/ui_kit/QorScaffoldModel.h"
#include "qor/ui_kit/QorSelect.h"
#include "qor/ui_kit/QorText.h"
#include "qor/ui_kit/QorUiText.h"
#include "qor/ui_kit/theme/QorBusyModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorViewContext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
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
};

} // namespace qor

using namespace qor;
using namespace std::chrono_literals;
using Employee = EmployeesGetEmployeesListResponseEmployee;
using Operation = EmployeesGetEmployeeInfoResponseOperation;

namespace {

// A connector on the loopback: operation 5 "Imposition" for every employee, worksheets kept in
// memory, each request recorded as "METHOD last-path-part".
class LoopbackConnector
{
public:
    LoopbackConnector()
    {
        _server.route("/connector/employees/getEmployeeInfo", [this](const QHttpServerRequest&) {
            requests << QStringLiteral("GET getEmployeeInfo");
            const QJsonObject operation{{"operation_number", 5}, {"operation", "Imposition"}};
            return QHttpServerResponse(QJsonObject{{"operations", QJsonArray{operation}}});
        });
        _server.route("/connector/employees/handleWorkSheets",
                      [this](const QHttpServerRequest& request) { return worksheets(request); });
        port = _server.listen(QHostAddress::LocalHost, 0);
    }

    MultipressServer server() const
    {
        return MultipressServer{port, "http", "127.0.0.1", "user", "secret", QString(64, QLatin1Char('a'))};
    }

    QStringList takeRequests() { return std::exchange(requests, {}); }

    quint16 port = 0;
    QStringList requests;

private:
    QHttpServerResponse worksheets(const QHttpServerRequest& request)
    {
        using Method = QHttpServerRequest::Method;
        const Method method = request.method();
        requests << (method == Method::Get   ? QStringLiteral("GET handleWorkSheets")
                     : method == Method::Put ? QStringLiteral("PUT handleWorkSheets")
                                             : QStringLiteral("POST handleWorkSheets"));
        if (method == Method::Get)
            return QHttpServerResponse(_sheets);
        const QUrlQuery form(QString::fromUtf8(request.body()));
        QJsonObject sheet =
            QJsonDocument::fromJson(form.queryItemValue("data", QUrl::FullyDecoded).toUtf8()).object();
        if (method == Method::Put) {
            sheet["id"] = QString::number(_sheets.size() + 1);
            _sheets.append(sheet);
        } else {
            _sheets[form.queryItemValue("id").toInt() - 1] = sheet;
        }
        return QHttpServerResponse(QStringLiteral("OK"));
    }

    QHttpServer _server;
    QJsonArray _sheets;
};

QorInstant at(QTime time)
{
    return fromLocalDateTime(QDateTime(QDate(2026, 3, 2), time));
}

template <class T> std::shared_ptr<const std::vector<T>> listOf(std::initializer_list<T> records)
{
    return std::make_shared<const std::vector<T>>(records);
}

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

// Wraps `child` in the provider `create` makes.
template <class T, class F> QWidget* provide(QWidget* child, F create)
{
    return new QorProvider<T>(std::move(create), {}, child);
}

// The main screen in the application frame with the shared objects the root provides, driven by
// a hand-set clock and the loopback connector.
class WorkTimeTrackerScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_NE(connector.port, 0);
        QCoro::waitFor(windowManager.setSize(QSizeF(455, 665)));
        screen = new WorkTimeTrackerScreen(
            [this] {
                return std::make_unique<WorkTimeTracker>([this] { return now; },
                                                         [this] { return connector.server(); },
                                                         [this] { return folder.path(); });
            },
            [this] { return now; });
        QWidget* tree = new QorApp(QStringLiteral("Qor - work time tracker"),
                                   new QorMinSizeContainer(screen, 455, 665), {QorUiText::delegate()});
        tree = provide<QorBuildVersion>(tree, [](QWidget*) { return QorBuildVersion::current(); });
        tree = provide<QorScaffoldModel>(tree, [](QWidget* position) {
            return std::make_unique<QorScaffoldModel>(
                *QorProvider<QorCustomerThemeModel>::maybeOf(position),
                *QorProvider<QorCustomerSchemeModel>::maybeOf(position));
        });
        tree = provide<QorViewContext>(tree, [](QWidget*) { return QorViewContext::app; });
        tree = provide<QorBusyModel>(tree, [](QWidget*) { return std::make_unique<QorBusyModel>(); });
        tree = provide<QorLocaleModel>(tree, [](QWidget*) { return std::make_unique<QorLocaleModel>(); });
        tree = provide<QorDarkModeModel>(tree, [](QWidget*) { return std::make_unique<QorDarkModeModel>(); });
        tree = provide<QorCustomerSchemeModel>(
            tree, [](QWidget*) { return std::make_unique<QorCustomerSchemeModel>(); });
        tree = provide<QorCustomerThemeModel>(
            tree, [](QWidget*) { return std::make_unique<QorCustomerThemeModel>(); });
        window = provide<IApplication>(tree, [this](QWidget*) -> std::unique_ptr<IApplication> {
            return std::make_unique<ApplicationImpl>(QorKeyValueStore(folder.filePath("preferences.json")));
        });
        window->resize(455, 665);
        window->show();
        settle();
        tracker = screen->tracker();
        ASSERT_NE(tracker, nullptr);
    }

    void TearDown() override { delete window; }

    // Lets queued work and loopback replies run for a moment.
    static void settle(int milliseconds = 50) { QTest::qWait(milliseconds); }

    template <class Predicate> static bool waitUntil(Predicate done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QTest::qWait(5);
        return done();
    }

    // Employee 7 with operation 5 chosen, so transitions open and close worksheets.
    void chooseWork()
    {
        tracker->employees.setValue(listOf({employee(7, "Ann")}));
        tracker->operations.setValue(listOf({operation(5, "Imposition")}));
        tracker->selectedEmployeeId.setValue(7);
        tracker->selectedOperationId.setValue(5);
    }

    template <class T = QWidget> T* part(const QString& name) const
    {
        auto* found = screen->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString textOf(const QString& name) const { return part<QorText>(name)->text(); }

    // Which of Start, Pause, Resume, Reset and the menu button take input.
    std::string enabledControls() const
    {
        QStringList enabled;
        for (const char* name : {"start", "pause", "resume", "reset"}) {
            if (part<QorButton>(QStringLiteral("button.") + name)->kitButton()->isEnabled())
                enabled << name;
        }
        if (!part<QorDisabled>(QStringLiteral("drawerMenuButton"))->disabled())
            enabled << "menu";
        return enabled.join(' ').toStdString();
    }

    // Focuses the button from the keyboard and presses it with `key`.
    void press(const QString& name, Qt::Key key = Qt::Key_Space)
    {
        QorKitButton* button = part<QorButton>(name)->kitButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key);
    }

    QorAlertDialog* resetDialog() const
    {
        return window->findChild<QorAlertDialog*>(QStringLiteral("resetDialog"));
    }

    QTemporaryDir folder;
    LoopbackConnector connector;
    QorFakeWindowManager windowManager;
    QorInstant now = at(QTime(8, 0));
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
    const Case cases[] = {
        {0us, "00:00:00"},          {-5s, "00:00:05"},     {27720s, "07:42:00"},
        {100h + 1min, "100:01:00"}, {59900ms, "00:00:59"}, {-(3h + 4min + 5s + 999999us), "03:04:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkTimeTrackerScreenAccess::abs(c.duration), c.abs) << c.duration.count();
    EXPECT_EQ(WorkTimeTrackerScreenAccess::hms(27720s), "07:42:00");
}

TEST_F(WorkTimeTrackerScreenTest, ButtonsFollowTheStateAndEachTransitionTalksToTheConnector)
{
    chooseWork();
    EXPECT_EQ(enabledControls(), "start menu");

    press("button.start");
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(enabledControls(), "pause reset");
    EXPECT_EQ(connector.takeRequests(), QStringList({"GET handleWorkSheets", "PUT handleWorkSheets"}));

    press("button.pause", Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::paused);
    EXPECT_EQ(enabledControls(), "resume reset");
    EXPECT_EQ(connector.takeRequests(), QStringList({"GET handleWorkSheets", "POST handleWorkSheets"}));

    press("button.resume");
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(connector.takeRequests(), QStringList({"GET handleWorkSheets", "PUT handleWorkSheets"}));

    // A disabled button ignores the keyboard too.
    press("button.start", Qt::Key_Enter);
    settle();
    EXPECT_TRUE(connector.requests.isEmpty());
}

TEST_F(WorkTimeTrackerScreenTest, OnlyYesInTheConfirmationResets)
{
    chooseWork();
    press("button.start");
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    connector.takeRequests();
    const QString log = folder.filePath("worklogs/worklog_2026-03-02.txt");
    auto contents = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray logBefore = contents();

    press("button.reset");
    ASSERT_TRUE(waitUntil([&] { return resetDialog() && resetDialog()->isVisible(); }));
    EXPECT_FALSE(resetDialog()->findChildren<QorText*>().isEmpty());
    QStringList texts;
    for (const QorText* text : resetDialog()->findChildren<QorText*>())
        texts << text->text();
    EXPECT_TRUE(texts.contains("Confirm Reset"));
    EXPECT_TRUE(texts.contains("Are you sure you want to reset the work timer?\n\nThis will stop the current "
                               "session and save it to the log file."));
    resetDialog()->findChild<QorButton*>("resetDialog.no")->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);
    EXPECT_EQ(contents(), logBefore);
    EXPECT_TRUE(QFile::exists(folder.filePath("worklogs/state.txt")));

    press("button.reset");
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    QTest::keyClick(resetDialog(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));
    EXPECT_EQ(tracker->state.value(), WorkState::running);

    press("button.reset");
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    resetDialog()->findChild<QorButton*>("resetDialog.yes")->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return connector.requests.size() == 2; }));
    EXPECT_EQ(resetDialog(), nullptr);
    EXPECT_EQ(tracker->state.value(), WorkState::idle);
    EXPECT_EQ(enabledControls(), "start menu");
    EXPECT_TRUE(contents().startsWith(logBefore));
    EXPECT_TRUE(contents().mid(logBefore.size()).contains("STOP"));
    EXPECT_FALSE(QFile::exists(folder.filePath("worklogs/state.txt")));
    EXPECT_EQ(connector.takeRequests(), QStringList({"GET handleWorkSheets", "POST handleWorkSheets"}));
    settle(); // the last reply
}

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
    const Case cases[] = {
        {0us, 27720s, 0.0, white, "Remaining", "07:42:00", "15:42:00"},
        {3600s, 24120s, 3600.0 / 27720, white, "Remaining", "06:42:00", "14:42:00"},
        {27720s, 0us, 1.0, white, "Remaining", "00:00:00", "08:00:00"},
        {27720s + 1us, -1us, 1.0, 0xFFFED7AA, "Overtime", "00:00:00", "08:00:00"},
        {27721s, -1s, 1.0, 0xFFFED7AA, "Overtime", "00:00:01", "08:00:00"},
    };
    auto* progress = part<QorLinearProgressIndicator>("timerCard.progress");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        tracker->elapsedTime.setValue(c.elapsed);
        tracker->remainingTime.setValue(c.remaining);
        EXPECT_EQ(textOf("timerCard.elapsed"), WorkTimeTrackerScreenAccess::abs(c.elapsed));
        EXPECT_DOUBLE_EQ(progress->value(), c.progress);
        EXPECT_EQ(progress->color().rgba(), c.progressColor);
        EXPECT_EQ(textOf("statistics.remaining.label"), c.label);
        EXPECT_EQ(textOf("statistics.remaining.value"), c.value);
        EXPECT_EQ(textOf("statistics.workDay.value"), "07:42:00");
        // The estimated stop follows its own tick, not the timer.
        QMetaObject::invokeMethod(part<QTimer>("statistics.estimatedStop.tick"), "timeout");
        EXPECT_EQ(textOf("statistics.estimatedStop.value"), c.estimatedStop);
    }
    now = at(QTime(9, 30, 15));
    QMetaObject::invokeMethod(part<QTimer>("statistics.estimatedStop.tick"), "timeout");
    EXPECT_EQ(textOf("statistics.estimatedStop.value"), "09:30:15") << "in overtime the stop is now";
}

TEST_F(WorkTimeTrackerScreenTest, OvertimeWarningShowsOnlyOnceOvertimeIsReached)
{
    auto* warning = part("overtimeWarning");
    EXPECT_TRUE(warning->isHidden());

    tracker->overtimeReached.setValue(true);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(textOf("overtimeWarning.value"), "00:00:00") << "remaining time still at the full day";

    tracker->remainingTime.setValue(-(1h + 30s));
    EXPECT_EQ(textOf("overtimeWarning.value"), "01:00:30");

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
        tracker->employees.setValue(c.listsLoaded ? listOf({employee(7, "Ann"), employee(8, std::nullopt)})
                                                  : nullptr);
        tracker->operations.setValue(
            c.listsLoaded ? listOf({operation(5, "Imposition"), operation(6, std::nullopt)}) : nullptr);
        tracker->selectedEmployeeId.setValue(c.employeeId);
        tracker->selectedOperationId.setValue(c.operationId);
        tracker->state.setValue(c.state);
        auto* text = part<QorText>("statusIndicator.text");
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->effectiveStyle().color->rgba(), c.color);
        EXPECT_EQ(part("statusIndicator")->accessibleName(), c.text);
    }
}

TEST_F(WorkTimeTrackerScreenTest, DrawerSelectsFollowTheListsAndReloadOperations)
{
    auto* employees = dynamic_cast<QorSelect<Employee>*>(part<QorSelectBase>("select.employee"));
    auto* operations = dynamic_cast<QorSelect<Operation>*>(part<QorSelectBase>("select.operation"));
    ASSERT_TRUE(employees && operations);
    EXPECT_TRUE(employees->items().empty());

    // A saved choice that the list does not hold shows nothing.
    tracker->selectedEmployeeId.setValue(42);
    tracker->selectedOperationId.setValue(9);
    tracker->employees.setValue(listOf({employee(7, "Ann"), employee(8, std::nullopt)}));
    ASSERT_EQ(employees->items().size(), 2u);
    EXPECT_FALSE(employees->value().has_value());

    employees->openPopup();
    ASSERT_NE(employees->popup(), nullptr);
    QStringList labels;
    const auto entries = employees->popup()->findChildren<QorSelectItemButtonBase*>();
    for (const auto* entry : entries)
        labels << entry->label()->text();
    EXPECT_EQ(labels, QStringList({"Ann", "--"}));

    entries.first()->kitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !operations->items().empty(); }));
    EXPECT_EQ(tracker->selectedEmployeeId.value(), 7);
    ASSERT_TRUE(employees->value().has_value());
    EXPECT_EQ(employees->value()->name, "Ann");
    EXPECT_EQ(connector.requests.value(0), "GET getEmployeeInfo");
    EXPECT_EQ(operations->items().front().operation, "Imposition");
    EXPECT_FALSE(operations->value().has_value()) << "operation 9 is not in the new list";

    operations->openPopup();
    ASSERT_NE(operations->popup(), nullptr);
    operations->popup()->findChildren<QorSelectItemButtonBase*>().first()->kitButton()->click();
    EXPECT_EQ(tracker->selectedOperationId.value(), 5);
    ASSERT_TRUE(operations->value().has_value());
    EXPECT_EQ(operations->value()->operationNumber, 5);
    EXPECT_EQ(part<QorText>("statusIndicator.text")->text(), "Ready to start working, Ann, Imposition");
    // What a screen reader says on reaching each field.
    EXPECT_EQ(employees->field()->accessibleName(), "Employee");
    EXPECT_EQ(employees->field()->accessibleDescription(), "Ann");
    EXPECT_EQ(operations->field()->accessibleName(), "Operation");
    EXPECT_EQ(operations->field()->accessibleDescription(), "Imposition");
    // The operations, then the day's worksheets, listed and checked for one left open.
    EXPECT_TRUE(waitUntil([&] { return connector.requests.size() == 3; }));
    EXPECT_EQ(connector.requests,
              QStringList({"GET getEmployeeInfo", "GET handleWorkSheets", "GET handleWorkSheets"}));
    settle();
}

TEST_F(WorkTimeTrackerScreenTest, MenuButtonOpensTheDrawerOnlyWhileIdle)
{
    const QorScaffoldModel* model = &part<QorScaffold>(QStringLiteral("screenScaffold"))->model();
    tracker->state.setValue(WorkState::running);
    EXPECT_FALSE(part<QorButton>("drawerMenuButton.button")->kitButton()->isEnabled());
    tracker->state.setValue(WorkState::idle);
    tracker->elapsedTime.setValue(0us);
    tracker->remainingTime.setValue(27720s);
    tracker->overtimeReached.setValue(false);
    press("drawerMenuButton.button");
    EXPECT_TRUE(waitUntil([&] { return model->isDrawerOpen(); }));
}

TEST_F(WorkTimeTrackerScreenTest, TabRunsFromTheMenuThroughTheTimerButtonsInReadingOrder)
{
    const QStringList names{"drawerMenuButton.button", "button.start", "button.pause", "button.resume",
                            "button.reset"};
    QHash<QWidget*, QString> nameOf;
    for (const QString& name : names)
        nameOf.insert(part<QorButton>(name)->kitButton(), name);
    QWidget* first = part<QorButton>(names.first())->kitButton();
    QStringList order;
    QWidget* widget = first;
    do {
        if (nameOf.contains(widget))
            order << nameOf.value(widget);
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, names);
}

// Renders the window in each situation the user meets into screenshots/ of the working folder.
TEST_F(WorkTimeTrackerScreenTest, Screenshots)
{
    const QString folderPath = QDir::current().filePath(QStringLiteral("screenshots"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const auto shoot = [&](const QString& name) {
        QMetaObject::invokeMethod(part<QTimer>("statistics.estimatedStop.tick"), "timeout");
        settle(350);
        QPixmap shot = window->grab();
        if (QorAlertDialog* dialog = resetDialog()) {
            QPainter painter(&shot);
            painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), dialog->grab());
        }
        EXPECT_TRUE(shot.save(folderPath + "/" + name + ".png")) << name.toStdString();
        return shot.toImage();
    };
    chooseWork();
    tracker->employees.setValue(listOf({employee(7, "Ann Peeters"), employee(8, "Bram Claes")}));

    const QImage idle = shoot("idle");
    auto* card = part("timerCard");
    const QPoint inCard = card->mapTo(window, QPoint(4, card->height() / 2));
    EXPECT_EQ(idle.pixel(inCard), ScreenPalette::blue.shade(500).rgba());

    tracker->state.setValue(WorkState::running);
    tracker->elapsedTime.setValue(2h + 13min + 7s);
    tracker->remainingTime.setValue(27720s - (2h + 13min + 7s));
    shoot("running");

    tracker->state.setValue(WorkState::paused);
    shoot("paused");

    tracker->state.setValue(WorkState::running);
    tracker->elapsedTime.setValue(8h + 5min + 12s);
    tracker->remainingTime.setValue(27720s - (8h + 5min + 12s));
    tracker->overtimeReached.setValue(true);
    shoot("overtime");

    press("button.reset");
    ASSERT_TRUE(waitUntil([&] { return resetDialog() != nullptr; }));
    shoot("reset-dialog");
    resetDialog()->reject();
    ASSERT_TRUE(waitUntil([&] { return !resetDialog(); }));

    tracker->state.setValue(WorkState::idle);
    tracker->elapsedTime.setValue(0us);
    tracker->remainingTime.setValue(27720s);
    tracker->overtimeReached.setValue(false);
    press("drawerMenuButton.button");
    shoot("drawer");
}

} // namespace

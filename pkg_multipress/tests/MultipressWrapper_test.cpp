/*
 * Runs MultipressWrapper sessions against a loopback HTTP connector and checks what they ask for,
 * what they publish and what they log. A test first sets the connector's replies per route, then
 * calls a session method, waits for its future, and compares the recorded routes, queries and form
 * bodies in order. The fixture supplies a clock that moves only when a test changes it, captures
 * log lines, and resets the stored employee and operation, so sessions start with nothing chosen
 * unless a test stores a choice. Later tests follow bookings through a queue: a failed start or
 * pause stays at its head, later ones wait behind it, and a retry or a skip moves it on.
 */
#include "LoopbackMultipress.h"
#include "QorClosedPort.h"
#include "QorTestPrinters.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorHttpException.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/QorKeyValueStore.h"
#include "qor/core_ui/QorPreferences.h"
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"
#include "qor/multipress/MultipressSettingsException.h"
#include "qor/multipress/MultipressWrapper.h"

#include <QTest>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using qor::test::LoopbackMultipress;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;

namespace {

// Each constant is the method, a space and the path, with no query. The same text selects the
// reply in answer() and is what routes() reports, so a changed path has to change here only.
const QString kList = QStringLiteral("GET /connector/employees/getEmployeesList");
const QString kInfo = QStringLiteral("GET /connector/employees/getEmployeeInfo");
const QString kSheets = QStringLiteral("GET /connector/employees/handleWorkSheets");
const QString kPut = QStringLiteral("PUT /connector/employees/handleWorkSheets");
const QString kPost = QStringLiteral("POST /connector/employees/handleWorkSheets");

// Republishes the members of the wrapper that the tests call or read directly, and inherits its
// constructors so a test can pass its own clock and its own source of server settings.
class TestWrapper : public MultipressWrapper
{
public:
    using MultipressWrapper::_employeeLoadTimer;
    using MultipressWrapper::_httpClient;
    using MultipressWrapper::_loadConfiguration;
    using MultipressWrapper::_loadEmployeeList;
    using MultipressWrapper::_loadEmployees;
    using MultipressWrapper::_loadOperations;
    using MultipressWrapper::_requestTimeout;
    using MultipressWrapper::_retryTimer;
    using MultipressWrapper::_saveConfiguration;
    using MultipressWrapper::_setBookingJournal;
    using MultipressWrapper::_startOperation;
    using MultipressWrapper::_stopOperation;
    using MultipressWrapper::MultipressWrapper;
};

// Gives a time of day on one fixed date in the machine's own zone. The expected dates and
// milliseconds since midnight are local too, so the tests do not depend on the zone they run in.
QorInstant localInstant(int hour, int minute, int second, int ms)
{
    return fromLocalDateTime(QDateTime(QDate(2026, 2, 17), QTime(hour, minute, second, ms), Qt::LocalTime));
}

// The fields of a form body, split at "&" and decoded.
std::map<QString, QString> formOf(const QByteArray& body)
{
    // Splitting before decoding matters: an "&" inside a value travels as %26 and so does not end
    // its field. Only values are decoded, names are taken as sent, and the last of two equal names
    // wins.
    std::map<QString, QString> fields;
    for (const auto& pair : body.split('&')) {
        const auto at = pair.indexOf('=');
        // The cut is at the first "=", so a later one stays in the value.
        fields[QString::fromUtf8(pair.left(at))] = QUrl::fromPercentEncoding(pair.mid(at + 1));
    }
    return fields;
}

// Holds the clock, the connector, one session and the captured log for a test. The session's
// callbacks refer to the first two, so both have to outlive it.
class MultipressWrapperTest : public ::testing::Test
{
protected:
    MultipressWrapperTest()
    {
        // Installed before the session is made, so that the lines logged during its set-up are
        // captured too. The earlier listener is kept for the destructor.
        _previous = setRootLogListener([this](const QorLogRecord& record) { logs << record.message; });
        // Preferences outlive a session, so a choice stored by an earlier test would otherwise be
        // restored here. Zero stands for nothing chosen.
        waitForResult(QorPreferences::set(QStringLiteral("employeeId"), qint64(0)));
        waitForResult(QorPreferences::set(QStringLiteral("operationId"), qint64(0)));
        wrapper = makeWrapper(connector);
    }
    // The listener writes to logs through this fixture. Members are destroyed after this body, and
    // logs goes before wrapper, so a line logged while the session is torn down must no longer
    // reach it.
    ~MultipressWrapperTest() override { setRootLogListener(_previous); }

    std::unique_ptr<TestWrapper> makeWrapper(LoopbackMultipress& server)
    {
        auto made =
            std::make_unique<TestWrapper>([this] { return now; }, [&server] { return server.server(); });
        // Sets the session up and starts its two-second timer. Tests do not wait for that timer;
        // they call _loadEmployeeList() themselves.
        made->_loadEmployees();
        return made;
    }

    // A session with employee 7 and operation 5 ("Scan") chosen.
    void choose(TestWrapper& session)
    {
        // Sets the published values directly, so no request is needed. With the operation's
        // details present, a start can go from the worksheet request straight to the PUT without
        // asking for the employee's info.
        session.selectedEmployeeId.setValue(7);
        session.selectedOperationId.setValue(5);
        session.operations.setValue(
            std::make_shared<const std::vector<EmployeesGetEmployeeInfoResponseOperation>>(
                std::vector{EmployeesGetEmployeeInfoResponseOperation::fromJson(
                    Json::parse(R"({"operation_number":5,"operation":"Scan","type":1,"standard":true})"))}));
    }

    // Looks at the lines captured since the last logs.clear(), so call it after the requests whose
    // logging matters.
    void expectNoSecretLogged() const
    {
        for (const auto& line : logs) {
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(LoopbackMultipress::kToken)));
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(LoopbackMultipress::kPassword)));
        }
    }

    // Read through a lambda at each call, so a test can move the time of a live session by
    // assigning to it. As milliseconds since midnight it is 36000000 + 900000 + 20123 = 36920123,
    // the number expected in start_time and stop_time.
    QorInstant now = localInstant(10, 15, 20, 123);
    LoopbackMultipress connector;
    std::unique_ptr<TestWrapper> wrapper;
    QStringList logs;

private:
    QorLogListener _previous;
};

} // namespace

TEST_F(MultipressWrapperTest, theSessionIsSetUpOnceAndLoadsEmployeesTwoSecondsLater)
{
    // Set-up only arms a single-shot timer; no request may have gone out yet.
    EXPECT_TRUE(wrapper->_employeeLoadTimer.isActive());
    EXPECT_TRUE(wrapper->_employeeLoadTimer.isSingleShot());
    EXPECT_EQ(wrapper->_employeeLoadTimer.interval(), 2000);
    EXPECT_TRUE(connector.seen().empty());
    EXPECT_THAT(logs, Contains(QStringLiteral("MultipressWrapper._loadEmployees")));
    // A second set-up of the same session is a programming error and throws instead of restarting
    // the timer.
    EXPECT_THROW(wrapper->_loadEmployees(), std::logic_error);

    // The settings callback runs in _loadEmployees(), not in the constructor, so missing settings
    // surface there. The exception must leave the timer unarmed, or a load would start without a
    // server.
    TestWrapper unconfigured(
        [this] { return now; },
        []() -> MultipressServer { throw MultipressSettingsException("MULTIPRESS_USER is missing"); });
    EXPECT_THROW(unconfigured._loadEmployees(), MultipressSettingsException);
    EXPECT_FALSE(unconfigured._employeeLoadTimer.isActive());
}

TEST_F(MultipressWrapperTest,
       theEmployeeLoadKeepsPrepressSortedRestoresTheSelectionAndClosesALeftOverWorksheet)
{
    // One entry for each way through the filter and the sort: "prepress" in lower case and a
    // missing department are dropped, while a missing name is kept.
    connector.answer(kList, {200, "application/json", R"({"employees":[
        {"employee_number":1,"name":"anna","department":"Prepress"},
        {"employee_number":2,"name":"Carl","department":"prepress"},
        {"employee_number":3,"name":"Bob","department":"Prepress"},
        {"employee_number":4,"department":"Prepress"},
        {"employee_number":5,"name":"Dora"}]})"});
    connector.answer(kInfo, {200, "application/json",
                             R"({"name":"Bob","operations":[{"operation_number":9,"operation":"Plate"},
                                 {"operation_number":5,"operation":"Scan","type":1,"standard":true}]})"});
    // The first worksheet is finished; the second has operation_ready false and is the left-over
    // one. Its id holds "/" and "&" so that the encoding of the closing form is put to the test.
    connector.answer(kSheets, {200, "application/json", R"([
        {"id":"old","operation":"Scan","operation_number":5,"start_time":3600000,"stop_time":3700000,"operation_ready":true},
        {"id":"ws/1&x","errortext":"","errornumber":0,"operation":"Scan","operation_number":5,"start_time":36000000,"operation_ready":false,"department":"Prepress"}])"});
    connector.answer(kPost, {200, "text/plain", "closed ws/1"});
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), qint64(3)));
    waitForResult(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
    // The session made by the fixture has already been set up with nothing chosen, so a new one is
    // needed to pick up the stored choice.
    wrapper = makeWrapper(connector);
    // Restoring the choice runs in the background. Without this wait the list could load while
    // nobody is chosen, and then no operations would be requested.
    ASSERT_TRUE(QTest::qWaitFor([this] { return wrapper->selectedOperationId.value() == 5; }));

    waitForResult(wrapper->_loadEmployeeList());

    ASSERT_TRUE(wrapper->employees.value());
    std::vector<std::optional<qint64>> numbers;
    for (const auto& employee : *wrapper->employees.value())
        numbers.push_back(employee.employeeNumber);
    // Employee 4 has no name and sorts first; "Bob" comes before "anna" because capitals precede
    // small letters in a plain comparison. Employees 2 and 5 were filtered out.
    EXPECT_EQ(numbers, (std::vector<std::optional<qint64>>{4, 3, 1}));
    EXPECT_EQ(wrapper->selectedEmployeeId.value(), 3);
    EXPECT_EQ(wrapper->selectedOperationId.value(), 5);
    ASSERT_TRUE(wrapper->operations.value());
    EXPECT_EQ(wrapper->operations.value()->size(), 2u);
    // Operations keep the order of the reply: 9 stays ahead of 5, unlike the employees, which are
    // sorted.
    EXPECT_EQ(wrapper->operations.value()->at(0).operationNumber, 9);

    // Loading the list leads to the chosen employee's operations and worksheets. The second
    // worksheet request belongs to the close, which looks up the open worksheet itself before it
    // sends the POST.
    EXPECT_EQ(connector.routes(), (QStringList{kList, kInfo, kSheets, kSheets, kPost}));
    EXPECT_EQ(connector.seen()[1].query, "employee_number=3");
    EXPECT_EQ(connector.seen()[2].query, "date=2026-02-17T10%3A15%3A20.123&employee_number=3");

    const QByteArray body = connector.seen()[4].body;
    // Deliberately percent-encoded, unlike the raw id the connector's form once took: a raw id
    // holding "&" or "=" would add fields of its own to the form.
    EXPECT_TRUE(body.startsWith("date=2026-02-17&employee_number=3&id=ws%2F1%26x&data="))
        << body.toStdString();
    const auto form = formOf(body);
    EXPECT_EQ(form.at(QStringLiteral("id")), QStringLiteral("ws/1&x"));
    const auto data = Json::parse(form.at(QStringLiteral("data")).toStdString());
    EXPECT_EQ(data.begin().key(), "id");
    // The form carries the whole payload of 41 fields, not just the eight that the connector
    // listed, and errortext is left out of it.
    EXPECT_EQ(data.size(), 41u);
    EXPECT_FALSE(data.contains("errortext"));
    EXPECT_EQ(data["id"], "ws/1&x");
    // Closing turns operation_ready from false to true and stamps stop_time with the session's
    // clock, 10:15:20.123 or 36920123 ms after midnight. The start time and the other listed
    // values go back unchanged.
    EXPECT_EQ(data["operation_ready"], true);
    EXPECT_EQ(data["stop_time"], 36920123);
    EXPECT_EQ(data["start_time"], 36000000);
    EXPECT_EQ(data["department"], "Prepress");

    EXPECT_THAT(logs, Contains(QStringLiteral("MultipressWrapper._loadConfiguration")));
    EXPECT_THAT(logs, Contains(QStringLiteral("MultipressWrapper._loadOperations(Scan, 3600000, 3700000)")));
    EXPECT_THAT(logs, Contains(QStringLiteral("MultipressWrapper._loadOperations(Scan, 36000000, null)")));
    EXPECT_THAT(logs, Contains(QStringLiteral("MultipressWrapper._stopOperation(closed ws/1)")));
    EXPECT_EQ(logs.back(), QStringLiteral("MultipressWrapper._stopOperation(CLOSE)"));
    expectNoSecretLogged();
}

TEST_F(MultipressWrapperTest, aStoredChoiceOfAnotherTypeIsPassedOverAndTheOtherOneRestored)
{
    // Written as text through the key-value store, past the typed preferences, so that reading it
    // as an integer fails. That must not keep the operation from being restored.
    waitForResult(QorKeyValueStore().setString(QStringLiteral("employeeId"), QStringLiteral("12")));
    waitForResult(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
    logs.clear();
    wrapper = makeWrapper(connector);
    ASSERT_TRUE(QTest::qWaitFor([this] { return wrapper->selectedOperationId.value() == 5; }));
    EXPECT_EQ(wrapper->selectedEmployeeId.value(), 0);
    // The unusable value is reported, and just once. The log was cleared above, so lines from the
    // fixture's own session do not count.
    EXPECT_EQ(logs.filter(QStringLiteral("employeeId")).size(), 1)
        << logs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MultipressWrapperTest, theEmployeeListIsAbsentWithoutEmployeesAndEmptyWithoutPrepress)
{
    // A reply without a list gives a null pointer, while a list with nobody in Prepress gives an
    // empty vector. The two have to stay distinguishable.
    struct Case
    {
        QByteArray reply;
        bool present;
    };
    const Case cases[] = {
        {R"({"errortext":null})", false},
        {R"({"employees":null})", false},
        {R"({"employees":[]})", true},
        {R"({"employees":[{"employee_number":1,"name":"Eve","department":"prepress"}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        LoopbackMultipress server;
        server.answer(kList, {200, "application/json", c.reply});
        auto session = makeWrapper(server);
        // Starts with a list of one default employee, so that a null or empty result proves the
        // load replaced it instead of leaving it alone.
        session->employees.setValue(
            std::make_shared<const std::vector<EmployeesGetEmployeesListResponseEmployee>>(1));
        waitForResult(session->_loadEmployeeList());
        EXPECT_EQ(bool(session->employees.value()), c.present);
        if (c.present) {
            EXPECT_TRUE(session->employees.value()->empty());
        }
        EXPECT_EQ(server.routes(), QStringList{kList}); // nobody chosen: no operations to load
    }
}

TEST_F(MultipressWrapperTest, aFailedEmployeeLoadIsLoggedLeavesTheListAsItWasAndIsTriedAgain)
{
    const qor::test::QorClosedPort closed;
    // Pairs a reply with a fragment of the log line it must cause, covering HTTP errors, broken
    // JSON, a body of the wrong shape and a field of the wrong type.
    struct Case
    {
        LoopbackMultipress::Reply answer;
        QString logged;
    };
    const Case cases[] = {
        {{401, "text/plain", "no"}, QStringLiteral("failed: status 401 Unauthorized")},
        {{500, "application/json", "{}"}, QStringLiteral("failed: status 500 Internal Server Error")},
        {{200, "application/json", "<html>"}, QStringLiteral("failed: the reply is not valid JSON")},
        {{200, "text/html", "<html>"},
         QStringLiteral("EmployeesGetEmployeesListResponse is not a JSON object")},
        {{200, "application/json", R"({"employees":[{"employee_number":"7"}]})"},
         QStringLiteral("\"employee_number\" is not an integer")},
        {{}, QStringLiteral("failed: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged.toStdString());
        LoopbackMultipress server;
        server.answer(kList, c.answer);
        auto down = server.server();
        // The last case has no reply body and stands for a connector that cannot be reached: its
        // port is swapped for a closed one. Its expected text is only the common "failed: ", with
        // no wording for the connection error.
        if (c.answer.body.isEmpty())
            down.port = closed.port();
        TestWrapper session([this] { return now; }, [&down] { return down; });
        session._loadEmployees();
        logs.clear();
        waitForResult(session._loadEmployeeList());
        EXPECT_FALSE(session.employees.value());
        EXPECT_TRUE(session._employeeLoadTimer.isActive());
        // Set-up armed the timer with 2000 ms, so 60000 shows that the failed load armed it again
        // for another try a minute later.
        EXPECT_EQ(session._employeeLoadTimer.interval(), 60000);
        ASSERT_FALSE(logs.isEmpty());
        EXPECT_THAT(logs.back().toStdString(), StartsWith("MultipressWrapper._loadEmployeeList("));
        EXPECT_THAT(logs.back().toStdString(), HasSubstr(c.logged.toStdString()));
    }
    expectNoSecretLogged();
}

TEST_F(MultipressWrapperTest, startingOpensAWorksheetOnlyWhenNoneIsOpenForAKnownOperation)
{
    // Each case lists the exact requests a start may make. A PUT at the end means a worksheet was
    // opened; its absence means the start ended without one.
    struct Case
    {
        const char* name;
        qint64 operationId;
        bool operationsLoaded;
        QByteArray worksheets;
        QStringList routes;
    };
    // Only operation_ready false on the chosen operation counts as open. In the fourth case
    // operation 5 is once finished and once without the flag, and the open worksheet belongs to
    // operation 6, so a new one is opened.
    const Case cases[] = {
        {"no operation chosen", 0, true, "[]", {}},
        {"already open", 5, true, R"([{"operation_number":5,"operation_ready":false}])", {kSheets}},
        // The employee's details are asked for: the loaded list may be out of date.
        {"not in the operations", 6, true, "[]", {kSheets, kInfo}},
        {"closed or other worksheets only",
         5,
         true,
         R"([{"operation_number":5,"operation_ready":true},{"operation_number":5},{"operation_number":6,"operation_ready":false}])",
         {kSheets, kPut}},
        // Started before the operations had loaded: the operation is looked up.
        {"operations not loaded yet", 5, false, "[]", {kSheets, kInfo, kPut}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackMultipress server;
        server.answer(kSheets, {200, "application/json", c.worksheets});
        server.answer(kInfo, {200, "application/json",
                              R"({"operations":[{"operation_number":5,"operation":"Scan"}]})"});
        server.answer(kPut, {200, "text/plain", "opened 12"});
        auto session = makeWrapper(server);
        choose(*session);
        session->selectedOperationId.setValue(c.operationId);
        if (!c.operationsLoaded)
            session->operations.setValue(nullptr);
        logs.clear();
        waitForResult(session->_startOperation());
        EXPECT_EQ(server.routes(), c.routes);
        // The START line may appear only where the PUT was sent, so the log never reports an
        // opening that did not happen.
        EXPECT_EQ(logs.contains(QStringLiteral("MultipressWrapper._startOperation(START)")),
                  c.routes.contains(kPut));
    }
}

TEST_F(MultipressWrapperTest, theOpeningPutCarriesDateEmployeeAndTheOperationsPayload)
{
    connector.answer(kSheets, {200, "application/json", "[]"});
    connector.answer(kPut, {200, "text/plain", "opened 12"});
    choose(*wrapper);
    logs.clear();

    waitForResult(wrapper->_startOperation());

    ASSERT_EQ(connector.routes(), (QStringList{kSheets, kPut}));
    const QByteArray body = connector.seen()[1].body;
    const QByteArray prefix = "date=2026-02-17&employee_number=7&data=";
    ASSERT_TRUE(body.startsWith(prefix)) << body.toStdString();
    const QByteArray encoded = body.mid(prefix.size());
    // A raw colon or quote would mean that the JSON went into the form unencoded.
    EXPECT_FALSE(encoded.contains(':'));
    EXPECT_FALSE(encoded.contains('"'));
    const auto data = Json::parse(QUrl::fromPercentEncoding(encoded).toStdString());
    // Starts from the default payload so that the unset fields are compared as well. Assigning to
    // a key that exists keeps its place, and comparing the dumps checks the order of the fields
    // along with their values.
    Json expected = EmployeesHandleWorksheetsPayload{}.toJson();
    expected["date"] = "2026-02-17T10:15:20.123";
    expected["operation"] = "Scan";
    expected["start_time"] = 36920123;
    expected["employee_number"] = 7;
    expected["operation_number"] = 5;
    expected["operation_ready"] = false;
    EXPECT_EQ(data.dump(), expected.dump());
    // The whole log is compared: the call, then the connector's reply text, then START once the
    // booking is through.
    EXPECT_EQ(logs, (QStringList{QStringLiteral("MultipressWrapper._startOperation"),
                                 QStringLiteral("MultipressWrapper._startOperation(opened 12)"),
                                 QStringLiteral("MultipressWrapper._startOperation(START)")}));
}

TEST_F(MultipressWrapperTest, stoppingWithoutAnOpenWorksheetOnlyAsks)
{
    // Neither a finished worksheet nor one whose operation_ready is null is open, so the stop ends
    // after its worksheet request and sends no POST.
    connector.answer(
        kSheets,
        {200, "application/json",
         R"([{"operation_number":5,"operation_ready":true},{"operation_number":5,"operation_ready":null}])"});
    choose(*wrapper);
    waitForResult(wrapper->_stopOperation());
    EXPECT_EQ(connector.routes(), QStringList{kSheets});

    // With no employee chosen, neither a stop nor a load of the operations sends anything: the
    // routes stay at the single request from above.
    wrapper->selectedEmployeeId.setValue(0);
    waitForResult(wrapper->_stopOperation());
    waitForResult(wrapper->_loadOperations());
    EXPECT_EQ(connector.routes(), QStringList{kSheets});
}

TEST_F(MultipressWrapperTest, connectorFailuresReachTheCallerAfterTheLocalChanges)
{
    connector.answer(kInfo, {200, "application/json", R"({"operations":[{"operation_number":5}]})"});
    connector.answer(kSheets, {500, "text/plain", "down"});
    choose(*wrapper);
    wrapper->selectedOperationId.setValue(5);

    // A booking's failure is kept for the screen; the later booking waits behind it.
    waitForResult(wrapper->_startOperation());
    waitForResult(wrapper->_stopOperation());
    ASSERT_TRUE(wrapper->bookingFailure.value());
    // The failure describes the head of the queue: the start is still reported after the pause was
    // added, with status 500 and 2 bookings waiting.
    EXPECT_EQ(
        *wrapper->bookingFailure.value(),
        (MultipressBookingFailure{MultipressBooking::Transition::start,
                                  MultipressBookingFailure::Problem::refused, 500, 2, std::nullopt, now}));
    // Both requests are for the start. Adding the pause tried the head again, and as that failed,
    // the pause itself was never sent.
    EXPECT_EQ(connector.routes(), (QStringList{kSheets, kSheets}));
    // Unlike a booking, whose failure is published and kept, a failed load throws to its caller.
    EXPECT_THROW(waitForResult(wrapper->_loadOperations()), QorHttpException);
    // The operations arrived before the worksheet request failed.
    ASSERT_TRUE(wrapper->operations.value());
    EXPECT_EQ(wrapper->operations.value()->size(), 1u);

    connector.answer(kSheets,
                     {200, "application/json", R"([{"operation_number":5,"operation_ready":false}])"});
    connector.answer(kPost, {401, "text/plain", "no"});
    // Four requests were recorded so far, two for the start and two for the load, which is why the
    // next check begins at index 4.
    waitForResult(wrapper->retryBookings());
    // The start finds its worksheet open and is done; the pause fails on its POST.
    EXPECT_EQ(connector.routes().mid(4), (QStringList{kSheets, kSheets, kPost}));
    EXPECT_EQ(
        *wrapper->bookingFailure.value(),
        (MultipressBookingFailure{MultipressBooking::Transition::pause,
                                  MultipressBookingFailure::Problem::refused, 401, 1, std::nullopt, now}));

    // While a booking waits, the retry timer runs; its round gets the pause through.
    EXPECT_TRUE(wrapper->_retryTimer.isActive());
    EXPECT_EQ(wrapper->_retryTimer.interval(), 60000);
    connector.answer(kPost, {200, "text/plain", "closed"});
    // Emits the timer's signal through the meta-object, so the test need not wait out the 60
    // seconds. The round it starts hands back no future, hence the polling for the failure to
    // disappear.
    QMetaObject::invokeMethod(&wrapper->_retryTimer, "timeout");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wrapper->bookingFailure.value(); }, 5000));
    EXPECT_EQ(connector.routes().back(), kPost);
    EXPECT_EQ(wrapper->waitingBookings(), 0u);
    EXPECT_FALSE(wrapper->_retryTimer.isActive());
    expectNoSecretLogged();
}

TEST_F(MultipressWrapperTest, anyFailedBookingCanBeSkippedAndTheOnesBehindItGoThrough)
{
    // Even a reply that could not be read: one that is unreadable every time would hold the queue.
    connector.answer(kSheets, {200, "application/json", "<html>"});
    choose(*wrapper);
    // The future completes normally although the booking failed; the outcome has to be read from
    // bookingFailure.
    waitForResult(wrapper->_startOperation());
    ASSERT_EQ(wrapper->bookingFailure.value()->problem, MultipressBookingFailure::Problem::unreadable);
    waitForResult(wrapper->skipFailedBooking());
    EXPECT_EQ(wrapper->waitingBookings(), 0u);
    EXPECT_FALSE(wrapper->bookingFailure.value());

    connector.answer(kSheets, {200, "application/json", "[]"});
    connector.answer(kPut, {400, "text/plain", "no such operation"});
    waitForResult(wrapper->_startOperation());
    // Moves the clock so that the pause is made five minutes after the start it waits behind.
    now += std::chrono::minutes(5);
    waitForResult(wrapper->_stopOperation());
    ASSERT_EQ(wrapper->waitingBookings(), 2u);
    // The pause has tried the start again and met the same 400, so both wait and the start is
    // still the one reported.
    EXPECT_EQ(wrapper->bookingFailure.value()->problem, MultipressBookingFailure::Problem::refused);

    logs.clear();
    // Drops only the failed start, then goes on with the queue. The pause is handled in the same
    // call, which leaves the queue empty and the retry timer stopped.
    waitForResult(wrapper->skipFailedBooking());
    EXPECT_EQ(wrapper->waitingBookings(), 0u);
    EXPECT_FALSE(wrapper->bookingFailure.value());
    EXPECT_FALSE(wrapper->_retryTimer.isActive());
    ASSERT_FALSE(logs.isEmpty());
    EXPECT_THAT(logs.front().toStdString(), HasSubstr("Skipped a booking that did not reach the connector"));
    // The pause behind it was sent: it found nothing open to close.
    EXPECT_EQ(connector.routes().last(), kSheets);
}

// A redirected PUT or POST would come back as a GET whose success says nothing of the booking;
// and MultiPress's own error number in a 200 reply is a no.
TEST_F(MultipressWrapperTest, aRedirectOrAnErrorNumberFailsTheBookingAndKeepsIt)
{
    connector.answer(kInfo, {200, "application/json", R"({"operations":[{"operation_number":5}]})"});
    connector.answer(kSheets, {200, "application/json", "[]"});
    // The redirect target would answer with success. If a redirect were followed, this route would
    // show up among the recorded ones and the booking would wrongly count as done.
    connector.answer(QStringLiteral("GET /elsewhere"), {200, "text/plain", "OK"});
    choose(*wrapper);

    struct Case
    {
        const char* name;
        LoopbackMultipress::Reply put;
        MultipressBookingFailure::Problem problem;
        std::optional<int> status;
        std::optional<QString> text;
    };
    // A redirect reports its HTTP status and no text. An error number inside a 200 reply reports
    // the connector's text and no status, whether the reply is labelled as text or as JSON.
    const Case cases[] = {
        {"302 with text",
         {302, "text/plain", "OK", "/elsewhere"},
         MultipressBookingFailure::Problem::redirected,
         302,
         std::nullopt},
        {"303",
         {303, "text/plain", "", "/elsewhere"},
         MultipressBookingFailure::Problem::redirected,
         303,
         std::nullopt},
        {"errornumber as text reply",
         {200, "text/plain", "{\"errornumber\":17,\"errortext\":\"Worksheet\\u001b[2J locked\\nby MIS\"}"},
         MultipressBookingFailure::Problem::connectorError,
         std::nullopt,
         QStringLiteral("Worksheet[2J lockedby MIS")},
        {"errornumber as JSON reply",
         {200, "application/json", R"({"errornumber":17,"errortext":"Locked"})"},
         MultipressBookingFailure::Problem::connectorError,
         std::nullopt,
         QStringLiteral("Locked")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connector.answer(kPut, c.put);
        // Empties the record of requests, so that the routes compared below belong to this case
        // alone.
        connector.takeSeen();
        waitForResult(wrapper->_startOperation());
        ASSERT_TRUE(wrapper->bookingFailure.value());
        EXPECT_EQ(wrapper->bookingFailure.value()->problem, c.problem);
        EXPECT_EQ(wrapper->bookingFailure.value()->status, c.status);
        EXPECT_EQ(wrapper->bookingFailure.value()->connectorText, c.text);
        EXPECT_EQ(wrapper->waitingBookings(), 1u) << "kept for a retry or a skip";
        EXPECT_EQ(connector.routes(), (QStringList{kSheets, kPut})) << "nothing followed the reply";
        // Clears the queue for the next case; a booking left in it would be tried first and add
        // requests of its own.
        waitForResult(wrapper->skipFailedBooking());
        ASSERT_EQ(wrapper->waitingBookings(), 0u);
    }

    // The same for the POST that closes a worksheet.
    connector.answer(
        kSheets, {200, "application/json", R"([{"id":"w1","operation_number":5,"operation_ready":false}])"});
    connector.answer(kPost, {302, "text/plain", "", "/elsewhere"});
    connector.takeSeen();
    waitForResult(wrapper->_stopOperation());
    ASSERT_TRUE(wrapper->bookingFailure.value());
    EXPECT_EQ(
        *wrapper->bookingFailure.value(),
        (MultipressBookingFailure{MultipressBooking::Transition::pause,
                                  MultipressBookingFailure::Problem::redirected, 302, 1, std::nullopt, now}));
    EXPECT_EQ(connector.routes(), (QStringList{kSheets, kPost}));
}

TEST_F(MultipressWrapperTest, aStartForAnOperationTheEmployeeDoesNotHaveIsShownAndCanBeSkipped)
{
    connector.answer(kSheets, {200, "application/json", "[]"});
    connector.answer(kInfo, {200, "application/json", R"({"operations":[{"operation_number":5}]})"});
    choose(*wrapper);
    // Operation 6 is neither in the loaded list nor in the fresh details, which offer only 5. The
    // start therefore asks for both worksheets and details, and fails without a PUT.
    wrapper->selectedOperationId.setValue(6);
    waitForResult(wrapper->_startOperation());
    ASSERT_TRUE(wrapper->bookingFailure.value());
    EXPECT_EQ(wrapper->bookingFailure.value()->problem,
              MultipressBookingFailure::Problem::operationNotOffered);
    EXPECT_EQ(connector.routes(), (QStringList{kSheets, kInfo}));

    waitForResult(wrapper->skipFailedBooking());
    EXPECT_EQ(wrapper->waitingBookings(), 0u);
    EXPECT_FALSE(wrapper->bookingFailure.value());
}

TEST_F(MultipressWrapperTest, theSelectionIsStoredAndRestored)
{
    wrapper->selectedEmployeeId.setValue(12);
    wrapper->selectedOperationId.setValue(34);
    waitForResult(wrapper->_saveConfiguration());

    // A second session holds no values of its own yet, so 12 and 34 can only come from the store.
    // It loads the configuration directly, without the rest of the set-up.
    TestWrapper next([this] { return now; }, [this] { return connector.server(); });
    waitForResult(next._loadConfiguration());
    EXPECT_EQ(next.selectedEmployeeId.value(), 12);
    EXPECT_EQ(next.selectedOperationId.value(), 34);
    EXPECT_EQ(waitForResult(QorPreferences::getInt(QStringLiteral("employeeId"))), 12);
}

TEST_F(MultipressWrapperTest, aForcedCloseEndsTheSessionsRequests)
{
    connector.answer(kSheets, {200, "application/json", "[]"});
    choose(*wrapper);
    // After a forced close the client sends nothing more, yet the start must still complete and
    // leave a failure for the screen instead of hanging.
    wrapper->_httpClient->close(true);
    waitForResult(wrapper->_startOperation());
    ASSERT_TRUE(wrapper->bookingFailure.value());
    EXPECT_EQ(wrapper->bookingFailure.value()->problem, MultipressBookingFailure::Problem::noConnection);
    EXPECT_TRUE(connector.seen().empty());
}

TEST_F(MultipressWrapperTest, thousandsOfEmployeesAreFilteredAndSortedStably)
{
    Json list = Json::array();
    // Odd numbers are Prepress, which leaves 2000 of the 4000. Names repeat after 2000 entries: 1
    // and 2001 are both "E3998", so each remaining name occurs twice, and they arrive in
    // descending order.
    for (int i = 0; i < 4000; ++i)
        list.push_back(
            {{"employee_number", i},
             {"name", QStringLiteral("E%1").arg(3999 - i % 2000, 4, 10, QLatin1Char('0')).toStdString()},
             {"department", i % 2 ? "Prepress" : "Press"}});
    connector.answer(kList,
                     {200, "application/json", QByteArray::fromStdString(Json{{"employees", list}}.dump())});

    waitForResult(wrapper->_loadEmployeeList());

    ASSERT_TRUE(wrapper->employees.value());
    const auto& employees = *wrapper->employees.value();
    ASSERT_EQ(employees.size(), 2000u);
    for (size_t i = 1; i < employees.size(); ++i) {
        ASSERT_LE(*employees[i - 1].name, *employees[i].name);
        // Equal names must keep the order of the reply, where numbers rise: 1 has to come before
        // 2001. An unstable sort could swap them.
        if (*employees[i - 1].name == *employees[i].name) {
            ASSERT_LT(*employees[i - 1].employeeNumber, *employees[i].employeeNumber); // reply order kept
        }
    }
}

TEST_F(MultipressWrapperTest, aConnectorThatAcceptsAndNeverAnswersFailsTheBookingAfterTheTimeOut)
{
    LoopbackMultipress silent;
    silent.setBehaviour(kSheets, {.silent = true});
    TestWrapper session([this] { return now; }, [&silent] { return silent.server(); });
    // Shortened before the session is set up; the "no reply within 100 ms" checked below shows
    // that the value took effect.
    session._requestTimeout = std::chrono::milliseconds(100);
    session._loadEmployees();
    choose(session);

    logs.clear();
    // The future is held, not awaited, so that the pause joins the queue while the start's request
    // is still open.
    auto starting = session._startOperation();
    // Made while the start still waits for its answer.
    auto pausing = session._stopOperation();
    waitForResult(std::move(starting));
    waitForResult(std::move(pausing));

    ASSERT_TRUE(session.bookingFailure.value());
    EXPECT_EQ(session.bookingFailure.value()->problem, MultipressBookingFailure::Problem::noAnswer);
    EXPECT_THAT(logs.join(QLatin1Char('\n')).toStdString(), HasSubstr("no reply within 100 ms"));
    // The connector may still be at it: nothing is asked again until the retry round, where the
    // pause would have tried the start again at once.
    EXPECT_EQ(silent.routes(), QStringList{kSheets});
    EXPECT_EQ(session.bookingFailure.value()->waiting, 2u);
    EXPECT_TRUE(session._retryTimer.isActive());
}

TEST_F(MultipressWrapperTest, aStartBeforeTheStartUpLoadBooksTheStoredChoiceAndTheLoadKeepsItsWorksheetOpen)
{
    waitForResult(QorPreferences::set(QStringLiteral("employeeId"), qint64(7)));
    waitForResult(QorPreferences::set(QStringLiteral("operationId"), qint64(5)));
    connector.answer(
        kList, {200, "application/json", R"({"employees":[{"employee_number":7,"department":"Prepress"}]})"});
    connector.answer(
        kInfo, {200, "application/json", R"({"operations":[{"operation_number":5,"operation":"Scan"}]})"});
    connector.answer(kSheets, {200, "application/json", "[]"});
    connector.answer(kPut, {200, "text/plain", "opened 12"});
    wrapper = makeWrapper(connector);
    // The stored choice is restored without waiting for the employee list, so a start can be
    // booked before that list has loaded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return wrapper->selectedOperationId.value() == 5; }));
    EXPECT_EQ(wrapper->selectedEmployeeId.value(), 7);

    waitForResult(wrapper->_startOperation());
    // The operations are not loaded yet, so the start fetches the employee's details between the
    // worksheet request and the PUT to learn the operation's name.
    ASSERT_EQ(connector.routes(), (QStringList{kSheets, kInfo, kPut}));
    const auto data = Json::parse(formOf(connector.seen()[2].body).at(QStringLiteral("data")).toStdString());
    EXPECT_EQ(data["operation"], "Scan");
    EXPECT_EQ(data["employee_number"], 7);

    // The worksheet is the running timer's: the start-up load must not close it as a left-over.
    connector.answer(kSheets,
                     {200, "application/json", R"([{"operation_number":5,"operation_ready":false}])"});
    waitForResult(wrapper->_loadEmployeeList());
    // A left-over worksheet would be closed here, which would add a second worksheet request and a
    // POST. The list stops after one, so the worksheet this session opened stays open.
    EXPECT_EQ(connector.routes().mid(3), (QStringList{kList, kInfo, kSheets}));
    EXPECT_FALSE(wrapper->bookingFailure.value());
}

TEST_F(MultipressWrapperTest, aBookingOfTheChosenEmployeeThatStillWaitsKeepsTheLeftOverWorksheetOpen)
{
    connector.answer(kInfo, {200, "application/json", R"({"operations":[{"operation_number":5}]})"});
    connector.answer(kSheets, {503, "text/plain", "busy"});
    choose(*wrapper);
    // The 503 leaves the pause waiting for employee 7, which is the state the load below has to
    // respect.
    waitForResult(wrapper->_stopOperation());
    ASSERT_EQ(wrapper->waitingBookings(), 1u);

    // The waiting pause closes the worksheet with its own time once it gets through; closing it
    // now would stamp it with the time of this choice.
    connector.answer(kSheets,
                     {200, "application/json", R"([{"operation_number":5,"operation_ready":false}])"});
    waitForResult(wrapper->_loadOperations());
    // The first route was the pause's failed request. The load adds the details and one look at
    // the worksheets, but no close, although operation 5 is listed as open.
    EXPECT_EQ(connector.routes().mid(1), (QStringList{kInfo, kSheets}));
}

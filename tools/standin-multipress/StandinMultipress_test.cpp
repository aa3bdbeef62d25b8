#include "LoopbackMultipress.h"
#include "QorTestPrinters.h"
#include "qor/core/QorHttpException.h"
#include "qor/core/QorWaitFor.h"
#include "qor/multipress/MultipressWrapper.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Lifts the loading and booking steps into public scope, so a test can start and await each one by
// itself.
class Session : public MultipressWrapper
{
public:
    using MultipressWrapper::_loadEmployeeList;
    using MultipressWrapper::_loadEmployees;
    using MultipressWrapper::_loadOperations;
    using MultipressWrapper::_startOperation;
    using MultipressWrapper::_stopOperation;
    using MultipressWrapper::MultipressWrapper;
};

class StandinMultipressTest : public ::testing::Test
{
protected:
    // A session with the employees loaded, talking to `connector` with the token given (the
    // connector's own unless told).
    std::unique_ptr<Session> sessionWith(const test::LoopbackMultipress& connector,
                                         std::optional<QString> token = std::nullopt)
    {
        // A copy, which the session's callback captures by value: a replaced token stays with this
        // session and leaves the connector's own alone.
        MultipressServer server = connector.server();
        server.token = token.value_or(server.token);
        // The clock callback reads `now` through the fixture at every call, so assigning `now`
        // moves the time of a session that already exists.
        auto session = std::make_unique<Session>([this] { return now; }, [server] { return server; });
        session->_loadEmployees();
        return session;
    }

    // A session with employee 1001 and operation 12 chosen and the employee's operations loaded.
    std::unique_ptr<Session> workingSession(const test::LoopbackMultipress& connector)
    {
        auto session = sessionWith(connector);
        session->selectedEmployeeId.setValue(1001);
        session->selectedOperationId.setValue(12);
        waitForResult(session->_loadOperations());
        // Drops the lines of the setup, so that methods() starts with the first request of the
        // test itself.
        lines.clear();
        return session;
    }

    struct Answer
    {
        // 0 when no HTTP reply came, since the missing attribute converts to 0.
        int status;
        QByteArray body;
    };

    // The stand-in's answer to a GET of `pathAndQuery` with its token.
    Answer get(const QString& pathAndQuery)
    {
        // The path goes in last, because a further arg() would take an encoded character such as
        // %3A for a place marker.
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(standin.port).arg(pathAndQuery)));
        request.setRawHeader("authorization", QByteArray("Bearer ") + test::LoopbackMultipress::kToken);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        // Waiting this way keeps the event loop running, which the reply needs to finish. After 5
        // seconds the expectation fails, but the function still returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QStringList methods() const
    {
        // The first word of each line: "PUT /connector/employees/handleWorkSheets -> 200" gives
        // "PUT".
        QStringList methods;
        for (const QString& line : lines)
            methods << line.section(QLatin1Char(' '), 0, 0);
        return methods;
    }

    // The 250 ms show whether milliseconds survive: worksheets count time from midnight, so
    // 08:00:00.250 must come back as 8 * 3600000 + 250 = 28800250.
    QorInstant now = fromLocalDateTime(QDateTime(QDate(2026, 2, 17), QTime(8, 0, 0, 250)));

    // Declared before `print` and `standin`, so it exists before a line can arrive and outlives
    // the server that writes to it.
    QStringList lines;
    QNetworkAccessManager network;
    StandinMultipress::Printer print = [this](const QString& line) { lines << line; };
    test::LoopbackMultipress standin{StandinMultipress::defaultFixture(), print};
};

} // namespace

TEST_F(StandinMultipressTest, aSessionOpensAndClosesAWorksheetOnTheStandIn)
{
    auto session = sessionWith(standin);
    waitForResult(session->_loadEmployeeList());
    ASSERT_TRUE(session->employees.value());
    std::vector<QString> names;
    for (const auto& employee : *session->employees.value())
        names.push_back(employee.name.value_or(QStringLiteral("--")));
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("--"), QStringLiteral("Anna de Vries"),
                                           QStringLiteral("Bram Jansen"), QStringLiteral("Chris Bakker")}));

    session->selectedEmployeeId.setValue(1001);
    session->selectedOperationId.setValue(12);
    waitForResult(session->_loadEmployeeList()); // loads the operations of the chosen employee
    ASSERT_TRUE(session->operations.value());
    EXPECT_EQ(session->operations.value()->size(), 3u);

    lines.clear();
    waitForResult(session->_startOperation());
    waitForResult(session->_startOperation()); // already open: no second worksheet
    waitForResult(session->_stopOperation());
    waitForResult(session->_stopOperation()); // nothing open any more
    // A start or stop first looks with a GET and books only when needed: GET and PUT for the first
    // start, GET for the second, GET and POST for the first stop, GET for the last. That makes
    // six, with the PUT at index 1 and the POST at index 4. The assertion also keeps the indexes
    // below in range.
    ASSERT_EQ(lines.size(), 6);
    // The path as it came, colons still encoded.
    EXPECT_THAT(lines[0].toStdString(),
                HasSubstr("GET /connector/employees/handleWorkSheets?date=2026-02-17T08%3A00%3A00.250&"));
    EXPECT_EQ(lines[1], QStringLiteral("PUT /connector/employees/handleWorkSheets -> 200"));
    EXPECT_EQ(lines[4], QStringLiteral("POST /connector/employees/handleWorkSheets -> 200"));
    for (const auto& line : lines)
        EXPECT_THAT(line.toStdString(), HasSubstr("-> 200"));
}

TEST_F(StandinMultipressTest, aWrongTokenIsRefused)
{
    auto session = sessionWith(standin, QString(64, QLatin1Char('a')));
    session->selectedEmployeeId.setValue(1001);
    session->selectedOperationId.setValue(12);
    waitForResult(session->_startOperation());
    ASSERT_TRUE(session->bookingFailure.value());
    EXPECT_EQ(session->bookingFailure.value()->status, 401);
    // The refusal of the first request ends the start, so nothing else is sent.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("-> 401"));
}

TEST_F(StandinMultipressTest, aPauseRightAfterAStartWaitsForItsSlowPutAndClosesTheWorksheetItOpened)
{
    auto session = workingSession(standin);
    standin.setBehaviour(QStringLiteral("PUT"), {.delay = std::chrono::milliseconds(500)});

    auto start = session->_startOperation();
    // Moves only the session's clock; the delay of the PUT runs in real time. The start is still
    // unfinished here, so the stop must be booked at its own moment, 08:00:00.750, however long it
    // waits.
    now += std::chrono::milliseconds(500);
    waitForResult(session->_stopOperation());
    waitForResult(std::move(start));

    // The second GET belongs to the stop. Had it been sent before the PUT, it would have found no
    // worksheet to close.
    EXPECT_EQ(methods(), (QStringList{QStringLiteral("GET"), QStringLiteral("PUT"), QStringLiteral("GET"),
                                      QStringLiteral("POST")}));
    ASSERT_EQ(standin.worksheets().size(), 1u);
    const auto& sheet = standin.worksheets()[0];
    EXPECT_EQ(sheet["operation_ready"], true);
    EXPECT_EQ(sheet["start_time"], 8 * 3600000 + 250);
    EXPECT_EQ(sheet["stop_time"], 8 * 3600000 + 750);
    EXPECT_FALSE(session->bookingFailure.value());
}

TEST_F(StandinMultipressTest, aFailedStartIsRetriedWithItsOwnTimeAndNeverOpensASecondWorksheet)
{
    struct Case
    {
        const char* name;
        StandinMultipress::Behaviour put;
        // The methods that retryBookings() should send, in order.
        QStringList retried;
        MultipressBookingFailure::Problem problem = MultipressBookingFailure::Problem::refused;
    };
    const Case cases[] = {
        {"refused", {.failStatus = 503}, {QStringLiteral("GET"), QStringLiteral("PUT")}},
        // The first PUT opened the worksheet but its reply was lost: the retry only looks.
        {"reply lost", {.failStatus = 500, .failAfterEffect = true}, {QStringLiteral("GET")}},
        // A redirect is never followed, so no GET passes for the PUT.
        {"redirected",
         {.failStatus = 302},
         {QStringLiteral("GET"), QStringLiteral("PUT")},
         MultipressBookingFailure::Problem::redirected},
        {"MultiPress's own error",
         {.errorNumber = 17},
         {QStringLiteral("GET"), QStringLiteral("PUT")},
         MultipressBookingFailure::Problem::connectorError},
    };
    // Each case has a connector of its own, so no worksheet carries over to the next. All of them
    // print into the same `lines`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LoopbackMultipress connector(StandinMultipress::defaultFixture(), print);
        auto session = workingSession(connector);
        connector.setBehaviour(QStringLiteral("PUT"), c.put);
        const QorInstant startedAt = now;

        waitForResult(session->_startOperation());

        ASSERT_TRUE(session->bookingFailure.value());
        EXPECT_EQ(session->bookingFailure.value()->problem, c.problem);
        // The case with MultiPress's own error number is answered with 200, so it has no failing
        // status to compare.
        if (c.put.failStatus) {
            EXPECT_EQ(session->bookingFailure.value()->status, c.put.failStatus);
        }
        EXPECT_EQ(methods().last(), QStringLiteral("PUT")) << "nothing followed the PUT's reply";
        EXPECT_TRUE(connector.worksheets().empty() || c.put.failAfterEffect);
        EXPECT_EQ(session->waitingBookings(), 1u);

        connector.setBehaviour(QStringLiteral("PUT"), {});
        // Ten minutes on, a retry that used the current time would give 29400250 as start time;
        // the check below wants the original 28800250.
        now = startedAt + std::chrono::minutes(10);
        lines.clear();
        waitForResult(session->retryBookings());

        EXPECT_EQ(methods(), c.retried);
        EXPECT_FALSE(session->bookingFailure.value());
        EXPECT_EQ(session->waitingBookings(), 0u);
        ASSERT_EQ(connector.worksheets().size(), 1u);
        EXPECT_EQ(connector.worksheets()[0]["start_time"], 8 * 3600000 + 250);
        // The next case takes its start time from `now`, so the clock goes back first.
        now = startedAt;
    }
}

TEST_F(StandinMultipressTest, worksheetsAreListedOnTheDayTheQueryNamesForTheEmployeeItNames)
{
    // "night" lies only half an hour before the query of 00:00:30 on the 17th, yet must be left
    // out there: the calendar day decides, not the distance in time.
    standin.setWorksheets(nlohmann::ordered_json::array({
        {{"id", "night"}, {"date", "2026-02-16T23:30:00.000"}, {"employee_number", 1001}},
        {{"id", "morning"}, {"date", "2026-02-17T08:00:00.000"}, {"employee_number", 1001}},
        {{"id", "other"}, {"date", "2026-02-17T08:00:00.000"}, {"employee_number", 1002}},
    }));
    const QString sheets = QStringLiteral("/connector/employees/handleWorkSheets");
    const struct
    {
        const char* query;
        int status;
        // The expected ids joined by commas: empty for an empty list, null where the request is
        // refused and there is no list to parse.
        const char* ids;
    } cases[] = {
        {"?date=2026-02-16T08%3A00%3A00.000&employee_number=1001", 200, "night"},
        {"?date=2026-02-17T00%3A00%3A30.000&employee_number=1001", 200, "morning"},
        {"?date=2026-02-18T08%3A00%3A00.000&employee_number=1001", 200, ""},
        {"?date=2026-02-17T08%3A00%3A00.000&employee_number=1002", 200, "other"},
        {"?employee_number=1001", 400, nullptr},
        {"?date=2026-02-17T08%3A00%3A00.000", 400, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const Answer answer = get(sheets + QLatin1String(c.query));
        EXPECT_EQ(answer.status, c.status);
        if (!c.ids)
            continue;
        QStringList ids;
        for (const auto& sheet : nlohmann::ordered_json::parse(answer.body.toStdString()))
            ids << QString::fromStdString(sheet.value("id", std::string()));
        EXPECT_EQ(ids.join(QLatin1Char(',')), QLatin1String(c.ids));
    }
}

TEST_F(StandinMultipressTest, aRoutesBehaviourWinsOverItsMethodsAndEveryRequestIsKept)
{
    const QString info = QStringLiteral("/connector/employees/getEmployeeInfo");
    standin.setBehaviour(QStringLiteral("GET"), {.failStatus = 503});
    standin.answer(QStringLiteral("GET ") + info, {200, "application/json", R"({"operations":[]})"});

    // This route has no behaviour of its own, so it falls back to the one set for GET.
    EXPECT_EQ(get(QStringLiteral("/connector/employees/getEmployeesList")).status, 503);
    const Answer answer = get(info + QStringLiteral("?employee_number=1001&id=a%26b"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"operations":[]})");

    ASSERT_EQ(standin.seen().size(), 2u);
    const auto& seen = standin.seen()[1];
    EXPECT_EQ(seen.route(), QStringLiteral("GET ") + info);
    EXPECT_EQ(seen.query, "employee_number=1001&id=a%26b") << "as it came, still encoded";
    EXPECT_EQ(seen.headers.value("authorization"), QByteArray("Bearer ") + test::LoopbackMultipress::kToken);
    EXPECT_EQ(standin.takeSeen().size(), 2u);
    EXPECT_TRUE(standin.seen().empty());
}

/*
 * Runs the client against a loopback connector and checks both ends of a call: the request that
 * arrived there and the data, exception or log lines that came back. A test sets canned replies
 * keyed by method and path, waits for the call to finish, then compares connector.seen() and
 * lines. The fixture sets up the HTTP client with the logging interceptor and the bearer token, so
 * headers and printing are tested together with the client. The last tests also cover replies that
 * arrive with status 200 and still have to fail, wholly or by the record.
 */
#include "LoopbackMultipress.h"
#include "QorTestPrinters.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorWaitFor.h"
#include "qor/multipress/HttpLoggingInterceptor.h"
#include "qor/multipress/MultipressClient.h"
#include "qor/multipress/MultipressConnectorError.h"
#include "qor/multipress/MultipressJsonException.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using namespace qor;
using qor::test::LoopbackMultipress;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const QString kListPath = QStringLiteral("/connector/employees/getEmployeesList");
const QString kInfoPath = QStringLiteral("/connector/employees/getEmployeeInfo");
const QString kSheetsPath = QStringLiteral("/connector/employees/handleWorkSheets");

// The HTTP client as the session configures it, printing into lines.
class ClientApiTest : public ::testing::Test
{
protected:
    ClientApiTest()
    {
        http.interceptors().push_back(
            std::make_shared<HttpLoggingInterceptor>([this](const QString& line) { lines << line; }));
        http.baseHeaders().set(QStringLiteral("authorization"),
                               QStringLiteral("Bearer ") + QString::fromLatin1(LoopbackMultipress::kToken));
    }

    ClientApi& api() { return multipress.client(); }
    // Without user name and password, although the client's base URL is built with them; the log
    // lines compared with this must lack them too.
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(connector.port).arg(path);
    }

    void expectNoSecretPrinted() const
    {
        for (const auto& line : lines) {
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(LoopbackMultipress::kToken)));
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(LoopbackMultipress::kPassword)));
            // Lower-cased for the header's name, which may be written in any case; the token and
            // the password are searched as they are.
            EXPECT_THAT(line.toLower().toStdString(), Not(HasSubstr("authorization")));
        }
    }

    LoopbackMultipress connector;
    QorHttpClient http;
    // Uses http and connector in its initialiser, so it has to stay below them: members are
    // initialised in the order of declaration.
    MultipressClient multipress{&http, connector.server().baseUrl()};
    QStringList lines;
};

} // namespace

TEST_F(ClientApiTest, requestsCarryTheirExactQueriesAndTheBearerToken)
{
    connector.answer(QStringLiteral("GET ") + kListPath,
                     {200, "application/json", R"({"employees":[{"employee_number":1}]})"});
    connector.answer(QStringLiteral("GET ") + kInfoPath,
                     {200, "application/json", R"({"operations":[{"operation_number":5}]})"});
    connector.answer(QStringLiteral("GET ") + kSheetsPath,
                     {200, "application/json", R"([{"id":"w1","operation_ready":false}])"});
    // Built from local time, so the expected query text is the same in any time zone. The 123
    // milliseconds show that the date is sent with its fraction.
    const QorInstant at =
        fromLocalDateTime(QDateTime(QDate(2026, 2, 17), QTime(10, 15, 20, 123), Qt::LocalTime));

    const auto list = waitForResult(api().getConnectorEmployeesGetEmployeesList());
    EXPECT_EQ(list.data.employees->at(0).employeeNumber, 1);
    const auto info = waitForResult(api().getConnectorEmployeesGetEmployeeInfo(12));
    EXPECT_EQ(info.data.operations->at(0).operationNumber, 5);
    const auto sheets = waitForResult(api().getConnectorEmployeesHandleWorkSheets(at, 12));
    ASSERT_EQ(sheets.data.size(), 1u);
    EXPECT_EQ(sheets.data[0].id, QStringLiteral("w1"));
    // The optional arguments, with characters that need encoding: the space must arrive as + and
    // the & as %26, or it would start a new field.
    waitForResult(api().getConnectorEmployeesGetEmployeesList(QStringLiteral("a b"), QStringLiteral("2026")));
    waitForResult(api().getConnectorEmployeesGetEmployeeInfo(3, QStringLiteral("x&y")));

    ASSERT_EQ(connector.seen().size(), 5u);
    // In the order of the calls above. The first row is an empty query: an optional argument that
    // is not given leaves no name behind.
    const std::pair<QString, QByteArray> expected[] = {
        {kListPath, ""},
        {kInfoPath, "employee_number=12"},
        {kSheetsPath, "date=2026-02-17T10%3A15%3A20.123&employee_number=12"},
        {kListPath, "filter=a+b&lastupdate=2026"},
        {kInfoPath, "employee_number=3&id=x%26y"},
    };
    for (size_t i = 0; i < connector.seen().size(); ++i) {
        const auto& seen = connector.seen()[i];
        EXPECT_EQ(seen.method, QStringLiteral("GET"));
        EXPECT_EQ(seen.path, expected[i].first);
        EXPECT_EQ(seen.query, expected[i].second);
        EXPECT_EQ(seen.headers.value("authorization"), QByteArray("Bearer ") + LoopbackMultipress::kToken);
        EXPECT_FALSE(seen.headers.contains("content-type"));
    }
    expectNoSecretPrinted();
}

// The body is form text but travels labelled as application/json, and both the PUT and the POST
// must pass it on byte for byte with an empty query.
TEST_F(ClientApiTest, aPutIsSentAsJsonLabelledTextAndPrintedWithoutItsAuthorization)
{
    connector.answer(QStringLiteral("PUT ") + kSheetsPath, {200, "text/plain", "opened"});
    connector.answer(QStringLiteral("POST ") + kSheetsPath, {200, "text/plain", "closed"});
    const QString body = QStringLiteral("date=2026-02-17&employee_number=12&data=%7B%22id%22%3Anull%7D");

    EXPECT_EQ(waitForResult(api().putConnectorEmployeesHandleWorkSheets(body)).data,
              QStringLiteral("opened"));
    EXPECT_EQ(waitForResult(api().postConnectorEmployeesHandleWorkSheets(body)).data,
              QStringLiteral("closed"));

    ASSERT_EQ(connector.seen().size(), 2u);
    for (const auto& seen : connector.seen()) {
        EXPECT_EQ(seen.body, body.toUtf8());
        EXPECT_EQ(seen.query, "");
        EXPECT_EQ(seen.headers.value("content-type"), "application/json");
        EXPECT_EQ(seen.headers.value("authorization"), QByteArray("Bearer ") + LoopbackMultipress::kToken);
    }
    // Request lines of the PUT, then its reply.
    ASSERT_GE(lines.size(), 6);
    // Compared as an exact run of four lines, so an authorization header printed between them
    // would fail here as well.
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{QStringLiteral("[HTTP]--> PUT ") + url(kSheetsPath),
                           QStringLiteral("[HTTP][HEADER]content-type:application/json"),
                           QStringLiteral("[HTTP][DATA]") + body, QStringLiteral("[HTTP]--> END PUT")}));
    EXPECT_EQ(lines[4], QStringLiteral("[HTTP]<-- 200 OK"));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP][HEADER]content-type:[text/plain]")));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP][DATA]text/plain, 6 bytes not shown")));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP]<-- END HTTP")));
    expectNoSecretPrinted();
}

// An object takes one printed line per line of indented JSON, four in this case; a list leaves no
// data line, though its status and end lines are still printed.
TEST_F(ClientApiTest, repliesPrintObjectsIndentedAndListsNotAtAll)
{
    connector.answer(QStringLiteral("GET ") + kInfoPath,
                     {200, "application/json", R"({"name":"Ann","operations":[]})"});
    connector.answer(QStringLiteral("GET ") + kSheetsPath, {200, "application/json", R"([{"id":"w1"}])"});

    waitForResult(api().getConnectorEmployeesGetEmployeeInfo(12));
    const auto data = lines.filter(QStringLiteral("[DATA]"));
    EXPECT_EQ(
        data,
        (QStringList{QStringLiteral("[HTTP][DATA]{"), QStringLiteral("[HTTP][DATA]  \"name\": \"Ann\","),
                     QStringLiteral("[HTTP][DATA]  \"operations\": []"), QStringLiteral("[HTTP][DATA]}")}));

    // Cleared so that the checks below see the lines of the list reply alone.
    lines.clear();
    waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 12));
    EXPECT_EQ(lines.filter(QStringLiteral("[DATA]")), QStringList{});
    EXPECT_EQ(lines.filter(QStringLiteral("<--")).front(), QStringLiteral("[HTTP]<-- 200 OK"));
    EXPECT_EQ(lines.back(), QStringLiteral("[HTTP]<-- END HTTP"));
}

// Two kinds of failure: a 401 or 500 arrives as QorHttpException, while a 200 reply that does not
// have the expected shape arrives as MultipressJsonException. The wrong shapes are a list in place
// of an object, HTML in place of a list and a JSON object in place of plain text.
TEST_F(ClientApiTest, failuresAndRepliesOfTheWrongShapeReachTheCaller)
{
    connector.answer(QStringLiteral("GET ") + kListPath, {401, "text/plain", "denied"});
    connector.answer(QStringLiteral("GET ") + kInfoPath, {200, "application/json", "[1]"});
    connector.answer(QStringLiteral("GET ") + kSheetsPath, {200, "text/html", "<html>"});
    connector.answer(QStringLiteral("PUT ") + kSheetsPath, {200, "application/json", R"({"ok":true})"});
    connector.answer(QStringLiteral("POST ") + kSheetsPath, {500, "text/plain", "boom"});

    EXPECT_THROW(waitForResult(api().getConnectorEmployeesGetEmployeesList()), QorHttpException);
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP]<-- HTTP FAILED: GET ") + url(kListPath) +
                                QStringLiteral(" failed: status 401 Unauthorized")));
    EXPECT_THROW(waitForResult(api().getConnectorEmployeesGetEmployeeInfo(1)), MultipressJsonException);
    EXPECT_THROW(waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 1)),
                 MultipressJsonException);
    EXPECT_THROW(waitForResult(api().putConnectorEmployeesHandleWorkSheets(QStringLiteral("x"))),
                 MultipressJsonException);
    EXPECT_THROW(waitForResult(api().postConnectorEmployeesHandleWorkSheets(QStringLiteral("x"))),
                 QorHttpException);
    expectNoSecretPrinted();
}

// What reaches the console of a reply: private values masked by a part of their key in any case
// and at any depth, text that is not JSON told by its type and length alone, control characters
// escaped.
TEST_F(ClientApiTest, theLogKeepsPrivateDataPrivateAndTheTerminalUntouched)
{
    connector.answer(
        QStringLiteral("GET ") + kInfoPath,
        {200, "application/json", R"({"name":"Ann\u009b2J","birthdate":"1980-04-01","birthDate_mmdd":401,
                         "bank_iban":"NL91ABNA0417164300","Bank_BIC":"ABNANL2A","bankname":"Rabo","EMAIL":"ann@example.org",
                         "phone_Mobile":"0612345678","bsn":"123456782","hireddate":null,
                         "operations":[{"operation":"Scan","extra":{"sessionId":"s3ss10n","API_Token":"t0k3n",
                         "Password":"pw"}}]})"});
    // This body counts 44 bytes, the number the log is expected to give in its place.
    connector.answer(QStringLiteral("GET ") + kSheetsPath,
                     {200, "text/html", "<p>IBAN NL02RABO0123456789, session 5e55</p>"});

    const auto reply = waitForResult(api().getConnectorEmployeesGetEmployeeInfo(12));
    EXPECT_EQ(reply.data.bankIban, QStringLiteral("NL91ABNA0417164300"))
        << "the record keeps the real values";
    EXPECT_THROW(waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 12)),
                 MultipressJsonException);

    const QString printed = lines.join(QLatin1Char('\n'));
    // The quotes around pw tie the search to the value, as two bare letters could turn up in other
    // text.
    for (const char* secret : {"1980-04-01", "NL91ABNA0417164300", "ABNANL2A", "Rabo", "ann@example.org",
                               "0612345678", "123456782", "s3ss10n", "t0k3n", "\"pw\"", "NL02RABO", "5e55"})
        EXPECT_THAT(printed.toStdString(), Not(HasSubstr(secret)));
    // Checked line by line, because the newlines that join printed are control characters
    // themselves.
    for (const QString& line : lines)
        EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        })) << line.toStdString();
    // Whole lines, indentation and comma included. In a raw string \x9B is four printed
    // characters, not an escape. Eight spaces are the fourth level of indentation, and "Password"
    // has no comma because it stays last, as in the reply.
    const struct
    {
        const char* line;
        const char* why;
    } expected[] = {
        {R"(  "name": "Ann\x9B2J",)", "a control character is escaped"},
        {R"(  "birthDate_mmdd": "***",)", "a key in another case is masked"},
        {R"(  "bankname": "***",)", "any key with a private part is masked"},
        {R"(  "EMAIL": "***",)", "upper case"},
        {R"(  "phone_Mobile": "***",)", "a part of the key"},
        {R"(  "hireddate": null,)", "other keys are kept"},
        {R"(        "sessionId": "***",)", "at any depth"},
        {R"(        "API_Token": "***",)", "at any depth"},
        {R"(        "Password": "***")", "at any depth"},
        {"text/html, 44 bytes not shown", "a body that is not JSON"},
    };
    for (const auto& [line, why] : expected)
        EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP][DATA]") + QString::fromUtf8(line))) << why;
}

TEST_F(ClientApiTest, aLongBodyIsPrintedUpToItsLimitAndSaysHowMuchWasLeftOut)
{
    // The body has limit - 1 bytes of a, 2 bytes of é in UTF-8 and 1000 of b, which makes limit +
    // 1001. A cut at exactly limit would fall between the two bytes of é.
    const qsizetype limit = HttpLoggingInterceptor::kMaxLoggedBodyBytes;
    // An "é" across the limit is left out whole.
    const QString body = QString(limit - 1, QLatin1Char('a')) + QChar(0xE9) + QString(1000, QLatin1Char('b'));
    connector.answer(QStringLiteral("PUT ") + kSheetsPath, {200, "text/plain; charset=utf-8", "opened"});

    waitForResult(api().putConnectorEmployeesHandleWorkSheets(body));

    ASSERT_EQ(connector.seen().size(), 1u);
    EXPECT_EQ(connector.seen()[0].body.size(), limit + 1001) << "the connector gets the whole body";
    const QStringList data = lines.filter(QStringLiteral("[HTTP][DATA]"));
    ASSERT_EQ(data.size(), 3); // the cut body, the marker and the reply's type and length
    EXPECT_EQ(data[0], QStringLiteral("[HTTP][DATA]") + QString(limit - 1, QLatin1Char('a')));
    // What is left out: limit + 1001 in all, minus the limit - 1 printed, gives 1002.
    EXPECT_EQ(data[1], QStringLiteral("[HTTP][DATA]... 1002 more bytes not shown"));
    EXPECT_EQ(data[2], QStringLiteral("[HTTP][DATA]text/plain; charset=utf-8, 6 bytes not shown"));
}

// MultiPress says no in a 200 reply with its own error number and text.
TEST_F(ClientApiTest, anErrorNumberInTheReplyFailsTheCallWithMultiPressText)
{
    // The employees value is of the wrong shape too, so this also shows that the error number is
    // looked at before the list is read.
    connector.answer(QStringLiteral("GET ") + kListPath,
                     {200, "application/json",
                      R"({"errornumber":17,"errortext":"Database\u001b[2J locked\n","employees":"none"})"});
    // Number 0 with an empty list: the record must come through with its operations present,
    // though empty.
    connector.answer(QStringLiteral("GET ") + kInfoPath,
                     {200, "application/json", R"({"errornumber":0,"errortext":"","operations":[]})"});
    connector.answer(QStringLiteral("GET ") + kSheetsPath,
                     {200, "application/json",
                      QByteArray(R"({"errornumber":17,"errortext":")") + QByteArray(500, 'x') + "\"}"});

    // A try block instead of EXPECT_THROW, as the number and text of the exception are examined;
    // reaching ADD_FAILURE means nothing was thrown.
    try {
        waitForResult(api().getConnectorEmployeesGetEmployeesList());
        ADD_FAILURE() << "the list did not fail";
    } catch (const MultipressConnectorError& error) {
        EXPECT_EQ(error.number(), 17);
        // The escape character and the line end are gone, while the printable [2J that followed
        // the escape stays.
        EXPECT_EQ(error.text(), QStringLiteral("Database[2J locked"));
    }
    EXPECT_TRUE(waitForResult(api().getConnectorEmployeesGetEmployeeInfo(1)).data.operations)
        << "error number 0 is no error";
    try {
        waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 1));
        ADD_FAILURE() << "the worksheets did not fail";
    } catch (const MultipressConnectorError& error) {
        EXPECT_EQ(error.text().size(), MultipressConnectorError::kMaxTextLength) << "shortened";
    }
    // Also as an entry of the list, even one that could not be read as a worksheet.
    connector.answer(QStringLiteral("GET ") + kSheetsPath,
                     {200, "application/json", R"([{"id":"w1"},{"errornumber":5,"errortext":"No","id":7}])"});
    EXPECT_THROW(waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 1)),
                 MultipressConnectorError);
}

// One record that cannot be read costs only itself; so does one that repeats an earlier one's id.
TEST_F(ClientApiTest, aBadRecordIsLeftOutOfItsListWithOneLineNamingIt)
{
    // Records left out are reported through the root logger, so a listener collects those messages
    // here, apart from the fixture's lines.
    QStringList logs;
    const QorLogListener previous =
        setRootLogListener([&logs](const QorLogRecord& record) { logs << record.message; });
    // By position: 0 is kept; 1 has text for a number; 2 is 2^63, one above the largest qint64; 3
    // repeats number 1, and the earlier record wins; 4 has a number as department; 5 is 2^63 - 1,
    // the largest value that fits, and is kept.
    connector.answer(QStringLiteral("GET ") + kListPath,
                     {200, "application/json", R"({"employees":[{"employee_number":1,"name":"Ann"},
                         {"employee_number":"two"},{"employee_number":9223372036854775808},
                         {"employee_number":1,"name":"Ann again"},{"employee_number":3,"department":7},
                         {"employee_number":9223372036854775807}]})"});
    connector.answer(
        QStringLiteral("GET ") + kInfoPath,
        {200, "application/json", R"({"operations":[{"operation_number":5},{"operation_number":1e300}]})"});
    // Position 1 repeats an id and position 2 has a number as id, so w1 and w2 remain and w2 moves
    // up to index 1.
    connector.answer(QStringLiteral("GET ") + kSheetsPath,
                     {200, "application/json", R"([{"id":"w1"},{"id":"w1"},{"id":7},{"id":"w2"}])"});

    const auto list = waitForResult(api().getConnectorEmployeesGetEmployeesList());
    ASSERT_EQ(list.data.employees->size(), 2u);
    EXPECT_EQ(list.data.employees->at(0).name, QStringLiteral("Ann"));
    EXPECT_EQ(list.data.employees->at(1).employeeNumber, std::numeric_limits<qint64>::max());
    const auto info = waitForResult(api().getConnectorEmployeesGetEmployeeInfo(1));
    ASSERT_EQ(info.data.operations->size(), 1u);
    const auto sheets = waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 1));
    ASSERT_EQ(sheets.data.size(), 2u);
    EXPECT_EQ(sheets.data[1].id, QStringLiteral("w2"));

    // Numbered by position in the reply, not in the shortened result, so a line leads to the
    // record it is about. Four from the employees, one from the operations and two from the
    // worksheets make 7, in the order of the calls.
    const QString expected[] = {QStringLiteral("employees[1]"),  QStringLiteral("employees[2]"),
                                QStringLiteral("employees[3]"),  QStringLiteral("employees[4]"),
                                QStringLiteral("operations[1]"), QStringLiteral("worksheets[1]"),
                                QStringLiteral("worksheets[2]")};
    ASSERT_EQ(logs.size(), std::size(expected)) << logs.join(QLatin1Char('\n')).toStdString();
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_THAT(logs[int(i)].toStdString(), HasSubstr("Left out " + expected[i].toStdString())) << i;
    EXPECT_THAT(logs[1].toStdString(), HasSubstr("in range")) << "2^63 does not wrap to a negative number";

    // A list with nothing readable fails as a whole.
    connector.answer(QStringLiteral("GET ") + kListPath,
                     {200, "application/json", R"({"employees":[{"employee_number":"x"},{"name":7}]})"});
    // Both records are unreadable, and the call throws: an empty list would look like a connector
    // without employees.
    EXPECT_THROW(waitForResult(api().getConnectorEmployeesGetEmployeesList()), MultipressJsonException);
    setRootLogListener(previous);
}

#include "QorTestPrinters.h"
#include "qor/core/QorHttpClient.h"
#include "qor/core/QorWaitFor.h"
#include "qor/multipress/HttpLoggingInterceptor.h"
#include "qor/multipress/MultipressClient.h"
#include "qor/multipress/MultipressJsonException.h"
#include "support/FakeConnector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using qor::test::FakeConnector;
using ::testing::Contains;
using ::testing::ElementsAre;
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
                               QStringLiteral("Bearer ") + QString::fromLatin1(FakeConnector::kToken));
    }

    ClientApi& api() { return multipress.client(); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(connector.port).arg(path);
    }

    void expectNoSecretPrinted() const
    {
        for (const auto& line : lines) {
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(FakeConnector::kToken)));
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(FakeConnector::kPassword)));
            EXPECT_THAT(line.toLower().toStdString(), Not(HasSubstr("authorization")));
        }
    }

    FakeConnector connector;
    QorHttpClient http;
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
    const QorInstant at =
        fromLocalDateTime(QDateTime(QDate(2026, 2, 17), QTime(10, 15, 20, 123), Qt::LocalTime));

    const auto list = waitForResult(api().getConnectorEmployeesGetEmployeesList());
    EXPECT_EQ(list.data.employees->at(0).employeeNumber, 1);
    const auto info = waitForResult(api().getConnectorEmployeesGetEmployeeInfo(12));
    EXPECT_EQ(info.data.operations->at(0).operationNumber, 5);
    const auto sheets = waitForResult(api().getConnectorEmployeesHandleWorkSheets(at, 12));
    ASSERT_EQ(sheets.data.size(), 1u);
    EXPECT_EQ(sheets.data[0].id, QStringLiteral("w1"));
    waitForResult(api().getConnectorEmployeesGetEmployeesList(QStringLiteral("a b"), QStringLiteral("2026")));
    waitForResult(api().getConnectorEmployeesGetEmployeeInfo(3, QStringLiteral("x&y")));

    ASSERT_EQ(connector.seen.size(), 5u);
    const std::pair<QString, QByteArray> expected[] = {
        {kListPath, ""},
        {kInfoPath, "employee_number=12"},
        {kSheetsPath, "date=2026-02-17T10%3A15%3A20.123&employee_number=12"},
        {kListPath, "filter=a+b&lastupdate=2026"},
        {kInfoPath, "employee_number=3&id=x%26y"},
    };
    for (size_t i = 0; i < connector.seen.size(); ++i) {
        const auto& seen = connector.seen[i];
        EXPECT_EQ(seen.method, QStringLiteral("GET"));
        EXPECT_EQ(seen.path, expected[i].first);
        EXPECT_EQ(seen.query, expected[i].second);
        EXPECT_EQ(seen.headers.value("authorization"), QByteArray("Bearer ") + FakeConnector::kToken);
        EXPECT_FALSE(seen.headers.contains("content-type"));
    }
    expectNoSecretPrinted();
}

TEST_F(ClientApiTest, aPutIsSentAsJsonLabelledTextAndPrintedWithoutItsAuthorization)
{
    connector.answer(QStringLiteral("PUT ") + kSheetsPath, {200, "text/plain", "opened"});
    connector.answer(QStringLiteral("POST ") + kSheetsPath, {200, "text/plain", "closed"});
    const QString body = QStringLiteral("date=2026-02-17&employee_number=12&data=%7B%22id%22%3Anull%7D");

    EXPECT_EQ(waitForResult(api().putConnectorEmployeesHandleWorkSheets(body)).data,
              QStringLiteral("opened"));
    EXPECT_EQ(waitForResult(api().postConnectorEmployeesHandleWorkSheets(body)).data,
              QStringLiteral("closed"));

    ASSERT_EQ(connector.seen.size(), 2u);
    for (const auto& seen : connector.seen) {
        EXPECT_EQ(seen.body, body.toUtf8());
        EXPECT_EQ(seen.query, "");
        EXPECT_EQ(seen.headers.value("content-type"), "application/json");
        EXPECT_EQ(seen.headers.value("authorization"), QByteArray("Bearer ") + FakeConnector::kToken);
    }
    // Request lines of the PUT, then its reply.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{QStringLiteral("[HTTP]--> PUT ") + url(kSheetsPath),
                           QStringLiteral("[HTTP][HEADER]content-type:application/json"),
                           QStringLiteral("[HTTP][DATA]") + body, QStringLiteral("[HTTP]--> END PUT")}));
    EXPECT_EQ(lines[4], QStringLiteral("[HTTP]<-- 200 OK"));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP][HEADER]content-type:[text/plain]")));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP][DATA]opened")));
    EXPECT_THAT(lines, Contains(QStringLiteral("[HTTP]<-- END HTTP")));
    expectNoSecretPrinted();
}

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

    lines.clear();
    waitForResult(api().getConnectorEmployeesHandleWorkSheets(QorInstant{}, 12));
    EXPECT_EQ(lines.filter(QStringLiteral("[DATA]")), QStringList{});
    EXPECT_EQ(lines.filter(QStringLiteral("<--")).front(), QStringLiteral("[HTTP]<-- 200 OK"));
    EXPECT_EQ(lines.back(), QStringLiteral("[HTTP]<-- END HTTP"));
}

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

TEST_F(ClientApiTest, theLogMasksBirthDateAndBankDetailsWhereverTheyAre)
{
    connector.answer(QStringLiteral("GET ") + kInfoPath,
                     {200, "application/json", R"({"name":"Ann","birthdate":"1980-04-01","birthdate_mmdd":401,
                         "bank_account":"123456789","bankname":"Bank","bank_iban":"NL91ABNA0417164300",
                         "bank_bic":"ABNANL2A","hireddate":null,"operations":[{"bank_iban":"NL02RABO0123456789"}]})"});

    const auto reply = waitForResult(api().getConnectorEmployeesGetEmployeeInfo(12));

    EXPECT_EQ(reply.data.bankIban, QStringLiteral("NL91ABNA0417164300"))
        << "the record keeps the real values";
    const QString printed = lines.join(QLatin1Char('\n'));
    for (const char* secret : {"1980-04-01", "123456789", "NL91ABNA0417164300", "ABNANL2A", "NL02RABO"})
        EXPECT_THAT(printed.toStdString(), Not(HasSubstr(secret)));
    for (const char* line :
         {R"(  "birthdate": "***",)", R"(  "birthdate_mmdd": "***",)", R"(  "bank_account": "***",)",
          R"(  "bankname": "Bank",)", R"(  "name": "Ann",)", R"(  "bank_iban": "***",)",
          R"(  "bank_bic": "***",)", R"(  "hireddate": null,)", R"(      "bank_iban": "***")"})
        EXPECT_THAT(lines, Contains(QString(QStringLiteral("[HTTP][DATA]") + QLatin1String(line))));
}

TEST_F(ClientApiTest, aLongBodyIsPrintedUpToItsLimitAndSaysHowMuchWasLeftOut)
{
    const qsizetype limit = HttpLoggingInterceptor::kMaxLoggedBodyBytes;
    // An "é" across the limit is left out whole.
    const QByteArray reply = QByteArray(limit - 1, 'a') + "\xC3\xA9" + QByteArray(1000, 'b');
    connector.answer(QStringLiteral("PUT ") + kSheetsPath, {200, "text/plain; charset=utf-8", reply});

    const auto answer = waitForResult(api().putConnectorEmployeesHandleWorkSheets(QStringLiteral("x")));

    EXPECT_EQ(answer.data.size(), limit + 1000) << "the caller gets the whole reply";
    const QStringList data = lines.filter(QStringLiteral("[HTTP][DATA]"));
    ASSERT_EQ(data.size(), 3); // the request's body, the cut reply and the marker
    EXPECT_EQ(data[1], QStringLiteral("[HTTP][DATA]") + QString(limit - 1, QLatin1Char('a')));
    EXPECT_EQ(data[2], QStringLiteral("[HTTP][DATA]... 1002 more bytes not shown"));
}

/*
 * Checks how the record types turn JSON into optional fields and back. Most tests parse a literal
 * with fromJson, compare fields, and then look at toJson, where key order and null values matter
 * as much as the content. The rest cover copyWith and the two date helpers, whose results depend
 * on the local time zone; expected instants are therefore built from local time as well.
 */
#include "QorTestPrinters.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponse.h"
#include "qor/multipress/EmployeesGetEmployeesListResponse.h"
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"
#include "qor/multipress/MultipressDates.h"
#include "qor/multipress/MultipressJsonException.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace qor;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;

namespace {

// QTime holds no more than milliseconds, so microseconds are added after the conversion: 20 s, 123
// ms and 456 us give 20.123456 s.
QorInstant localInstant(int year, int month, int day, int hour, int minute, int second, int ms, int us = 0)
{
    return fromLocalDateTime(
               QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime)) +
           std::chrono::microseconds(us);
}

// Keys come out in the order they were inserted because Json is the ordered variant; the default
// nlohmann type would sort them and make the order checks meaningless.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

} // namespace

TEST(MultipressRecordsTest, fieldsReadAbsentFromMissingOrNullAndIntegersAreCutToward0)
{
    const auto employee = EmployeesGetEmployeesListResponseEmployee::fromJson(
        Json::parse(R"({"employee_number": 12.0, "name": null})"));
    // 12.0 is a floating-point number in JSON, yet it is accepted for an integer field.
    EXPECT_EQ(employee.employeeNumber, 12);
    EXPECT_FALSE(employee.name);
    // Department is missing from the input while name is an explicit null; both have to end up
    // absent.
    EXPECT_FALSE(employee.department);
    EXPECT_FALSE(employee.id);

    const auto worksheet = EmployeesHandleWorksheetsGetResponse::fromJson(Json::parse(
        R"({"time_production": 1.5, "total_time": 3, "start_time": -7.9, "operation_ready": false})"));
    // The number type keeps whether JSON gave a fraction or an integer, which is why the expected
    // values are built from a double and a qint64.
    EXPECT_EQ(worksheet.timeProduction, MultipressNumber(1.5));
    EXPECT_EQ(worksheet.totalTime, MultipressNumber(qint64(3)));
    // Cutting toward zero turns -7.9 into -7; rounding down would give -8.
    EXPECT_EQ(worksheet.startTime, -7);
    EXPECT_EQ(worksheet.operationReady, false);
    // Numbers are written back as they came.
    EXPECT_EQ(worksheet.toJson()["time_production"].dump(), "1.5");
    // An integer kept as a double would be written as "3.0".
    EXPECT_EQ(worksheet.toJson()["total_time"].dump(), "3");
}

// Strings are not converted to numbers or booleans, nor numbers to text or booleans, and the error
// has to say where the mismatch is.
TEST(MultipressRecordsTest, aValueOfAnotherTypeFailsNamingItsKey)
{
    struct Case
    {
        const char* json;
        std::function<void(const Json&)> read;
        // Text the message must contain: the field's key, or the record's type name when the value
        // is not an object and so has no key to blame.
        const char* key;
    };
    const auto employee = [](const Json& j) { EmployeesGetEmployeesListResponseEmployee::fromJson(j); };
    const auto list = [](const Json& j) { EmployeesGetEmployeesListResponse::fromJson(j); };
    const auto info = [](const Json& j) { EmployeesGetEmployeeInfoResponse::fromJson(j); };
    const auto worksheet = [](const Json& j) { EmployeesHandleWorksheetsGetResponse::fromJson(j); };
    // Failures inside a list name the inner key, as with department within employees. For dates,
    // well-formed text is not enough: 30 February does not exist and must be refused, not moved to
    // March.
    const Case cases[] = {
        {R"({"employee_number": "12"})", employee, "employee_number"},
        {R"({"name": 5})", employee, "name"},
        {R"({"employee_number": true})", employee, "employee_number"},
        {R"({"employees": {}})", list, "employees"},
        {R"({"employees": [{"department": ["Prepress"]}]})", list, "department"},
        {R"({"employees": [7]})", list, "EmployeesGetEmployeesListResponseEmployee"},
        {R"({"calendar_active": "yes"})", info, "calendar_active"},
        {R"({"hireddate": "last year"})", info, "hireddate"},
        {R"({"operations": [{"standard": 1}]})", info, "standard"},
        {R"({"operation_ready": "false"})", worksheet, "operation_ready"},
        {R"({"time_production": "1.5"})", worksheet, "time_production"},
        {R"({"date": "2026-02-30"})", worksheet, "date"},
        // beyond what an instant holds to the microsecond
        {R"({"date": "-807468-02-17T23:59:59Z"})", worksheet, "date"},
        {R"({"date": "+999999-12-31"})", worksheet, "date"},
        {R"([])", worksheet, "EmployeesHandleWorksheetsGetResponse"},
    };
    // A case that reads without failing is recorded and the loop goes on, so one run shows each
    // failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            c.read(Json::parse(c.json));
            ADD_FAILURE() << "read without failure";
        } catch (const MultipressJsonException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.key));
        }
    }
}

TEST(MultipressRecordsTest, writingGivesEveryKeyInTableOrderWithNullForAbsent)
{
    const auto worksheet = EmployeesHandleWorksheetsGetResponse{}.toJson();
    const auto keys = keysOf(worksheet);
    // Stops the test on a wrong count, because the iterator arithmetic below needs at least eight
    // keys.
    ASSERT_EQ(keys.size(), 43u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 8),
              (std::vector<std::string>{"errortext", "errornumber", "id", "job_number", "date", "employee",
                                        "operation", "start_time"}));
    EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()),
              (std::vector<std::string>{"count_runs", "operation_ready", "costplace", "costplace_nr",
                                        "assistances"}));
    // A default-constructed record has no field set, yet each key is still written, as null and
    // not left out.
    for (const auto& item : worksheet.items())
        EXPECT_TRUE(item.value().is_null()) << item.key();

    const auto payloadKeys = keysOf(EmployeesHandleWorksheetsPayload{}.toJson());
    // The payload has the same keys in the same order as the response, minus the two leading error
    // fields: 43 - 2 = 41.
    EXPECT_EQ(payloadKeys, std::vector<std::string>(keys.begin() + 2, keys.end()));

    const auto infoKeys = keysOf(EmployeesGetEmployeeInfoResponse{}.toJson());
    // Must hold before infoKeys[8] is read.
    ASSERT_EQ(infoKeys.size(), 41u);
    EXPECT_EQ(infoKeys.front(), "errortext");
    EXPECT_EQ(infoKeys[8], "hireddate");
    EXPECT_EQ(infoKeys.back(), "operations");

    EXPECT_EQ(keysOf(EmployeesGetEmployeesListResponse{}.toJson()),
              (std::vector<std::string>{"errortext", "errornumber", "employees", "timestamp"}));
}

TEST(MultipressRecordsTest, listsReadAndWriteInOrder)
{
    // Holds each key in table order, without spaces and with explicit nulls, so that the dump can
    // be compared with it character by character.
    const auto text =
        R"({"errortext":null,"errornumber":0,"employees":[{"id":"a","employee_number":2,"name":"Bob","department":"Prepress"},{"id":"b","employee_number":1,"name":null,"department":null}],"timestamp":"t"})";
    const auto list = EmployeesGetEmployeesListResponse::fromJson(Json::parse(text));
    ASSERT_TRUE(list.employees);
    // Guards the at(0) below, which would otherwise throw on an empty list.
    ASSERT_EQ(list.employees->size(), 2u);
    EXPECT_EQ(list.employees->at(0).name, QStringLiteral("Bob"));
    EXPECT_EQ(list.toJson().dump(), text);

    const auto info = EmployeesGetEmployeeInfoResponse::fromJson(Json::parse(
        R"({"operations":[{"operation_number":5,"operation":"Scan","type":1,"standard":true}]})"));
    ASSERT_TRUE(info.operations);
    EXPECT_EQ(info.operations->at(0).toJson().dump(),
              R"({"operation_number":5,"operation":"Scan","type":1,"standard":true})");
}

TEST(MultipressRecordsTest, dateTimesReadInTheirFormsAndWriteAsIso8601)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // Times without a zone are local and are written without a suffix; those with a zone are
    // converted to UTC and get a Z. So 10:15:20.5 at +01:30 becomes 08:45:20.500Z, and 00:15 at
    // -0100 becomes 01:15Z. The fraction has three digits, or six when there are microseconds to
    // show.
    const Case cases[] = {
        {"2026-02-17", "2026-02-17T00:00:00.000"},
        {"2026-02-17 10:15:20", "2026-02-17T10:15:20.000"},
        {"2026-02-17T10:15:20.123", "2026-02-17T10:15:20.123"},
        {"2026-02-17T10:15:20.123456", "2026-02-17T10:15:20.123456"},
        {"2026-02-17T10:15:20.1234567", "2026-02-17T10:15:20.123456"}, // a choice: dropped, not rounded
        {"2026-02-17T10:15:20Z", "2026-02-17T10:15:20.000Z"},
        {"2026-02-17T10:15:20.5+01:30", "2026-02-17T08:45:20.500Z"},
        {"2026-02-17T00:15:00-0100", "2026-02-17T01:15:00.000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const auto worksheet = EmployeesHandleWorksheetsGetResponse::fromJson(Json{{"date", c.in}});
        EXPECT_EQ(worksheet.toJson()["date"], c.out);
    }
    // The written text alone does not show which zone was assumed, so the instant itself is
    // compared with local midnight.
    const auto midnight = EmployeesHandleWorksheetsGetResponse::fromJson(Json{{"date", "2026-02-17"}});
    EXPECT_EQ(midnight.date->instant(), localInstant(2026, 2, 17, 0, 0, 0, 0));
}

TEST(MultipressRecordsTest, aPayloadMadeFromAnOperationCarriesItsNumberAndNameOnly)
{
    const auto operation = EmployeesGetEmployeeInfoResponseOperation::fromJson(
        Json::parse(R"({"operation_number":5,"operation":"Scan","type":1,"standard":true})"));
    // The operation's JSON also has type and standard, which the payload must ignore without
    // failing.
    const auto payload = EmployeesHandleWorksheetsPayload::fromJson(operation.toJson());
    EXPECT_EQ(payload.operationNumber, 5);
    EXPECT_EQ(payload.operation, QStringLiteral("Scan"));
    const auto written = payload.toJson();
    int nulls = 0;
    for (const auto& item : written.items())
        nulls += item.value().is_null() ? 1 : 0;
    // The payload writes 41 keys and two of them are filled, which leaves 39; a further field
    // carried over would lower the count.
    EXPECT_EQ(nulls, 39);
}

TEST(MultipressRecordsTest, copyWithReplacesTheGivenFieldsIncludingByAbsent)
{
    EmployeesHandleWorksheetsPayload payload;
    payload.id = QStringLiteral("w1");
    payload.operationNumber = 5;
    payload.stopTime = 100;
    const QorInstant now = localInstant(2026, 2, 17, 10, 15, 20, 123);

    // A field given as std::nullopt is cleared, whereas a field not named here keeps its value, so
    // copyWith has to tell the two apart. The initializers must follow the declaration order of
    // the fields.
    const auto copy = payload.copyWith({.date = MultipressDateTime(now),
                                        .startTime = 36920123,
                                        .stopTime = std::nullopt,
                                        .operationReady = false});
    EXPECT_EQ(copy.id, QStringLiteral("w1"));
    EXPECT_EQ(copy.operationNumber, 5);
    EXPECT_EQ(copy.date, MultipressDateTime(now));
    EXPECT_EQ(copy.startTime, 36920123);
    EXPECT_FALSE(copy.stopTime);
    EXPECT_EQ(copy.operationReady, false);
    EXPECT_EQ(payload.stopTime, 100); // the original is unchanged
    // With nothing named, the copy equals its source.
    EXPECT_EQ(payload.copyWith({}), payload);
}

TEST(MultipressRecordsTest, timestampsCountMillisecondsSinceLocalMidnightAndDatesAreYearMonthDay)
{
    struct Case
    {
        QorInstant at;
        qint64 timestamp;
    };
    // 10:15:20.123 is 36,000,000 + 900,000 + 20,000 + 123 = 36,920,123 ms, and the 456 us are
    // dropped. The last case is the day's final microsecond: rounding would give 86,400,000, which
    // belongs to the next day.
    const Case cases[] = {
        {localInstant(2026, 2, 17, 10, 15, 20, 123, 456), 36920123},
        {localInstant(2026, 2, 17, 0, 0, 0, 0), 0},
        {localInstant(2026, 2, 17, 23, 59, 59, 999, 999), 86399999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toMultipressTimestamp(c.at), c.timestamp);
    // The last millisecond of the local day must still give that day, with month and day padded to
    // two digits.
    EXPECT_EQ(toFormattedDate(localInstant(2026, 2, 7, 23, 59, 59, 999)), QStringLiteral("2026-02-07"));
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(toFormattedDate(localInstant(987, 12, 1, 0, 0, 0, 0)), QStringLiteral("0987-12-01"));
}

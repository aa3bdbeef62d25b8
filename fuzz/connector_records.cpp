// The connector's JSON records: any JSON value reads as a record or fails with the records' own
// error, and a record that reads writes JSON that reads to the same record.
#include "FuzzCheck.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponse.h"
#include "qor/multipress/EmployeesGetEmployeesListResponse.h"
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"
#include "qor/multipress/MultipressJsonException.h"

using namespace qor;
using Json = nlohmann::ordered_json;

namespace {

template <class Record> void roundTrip(const Json& json)
{
    Record record;
    try {
        record = Record::fromJson(json);
    } catch (const MultipressJsonException&) {
        return;
    }
    const Json written = record.toJson();
    try {
        fuzz::check(Record::fromJson(written) == record, "a record reads back different",
                    QString::fromStdString(written.dump()));
    } catch (const MultipressJsonException& error) {
        fuzz::fail("a written record does not read", QString::fromUtf8(error.what()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Local date-times without a zone must name one instant.
    setenv("TZ", "UTC", 1);
    return 0;
}

// The first byte chooses the record, the rest is its JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Json json = Json::parse(data + 1, data + size, nullptr, false);
    if (json.is_discarded())
        return 0;
    switch (data[0] % 4) {
    case 0:
        roundTrip<EmployeesGetEmployeesListResponse>(json);
        break;
    case 1:
        roundTrip<EmployeesGetEmployeeInfoResponse>(json);
        break;
    case 2:
        roundTrip<EmployeesHandleWorksheetsGetResponse>(json);
        break;
    default:
        roundTrip<EmployeesHandleWorksheetsPayload>(json);
        break;
    }
    return 0;
}

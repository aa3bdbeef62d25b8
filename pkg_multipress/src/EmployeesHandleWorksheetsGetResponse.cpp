/*
 * Converts one worksheet record to and from ordered JSON through the shared templates;
 * ClientApiImpl reads a whole array of these with readRecords.
 */
#include "qor/multipress/EmployeesHandleWorksheetsGetResponse.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesHandleWorksheetsGetResponse
EmployeesHandleWorksheetsGetResponse::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesHandleWorksheetsGetResponse>(json);
}

nlohmann::ordered_json EmployeesHandleWorksheetsGetResponse::toJson() const
{
    return multipress_json::recordToJson(*this);
}

} // namespace qor

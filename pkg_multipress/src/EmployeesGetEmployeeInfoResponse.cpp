/*
 * Converts the employee info record to and from ordered JSON, handing both directions to the
 * shared multipress_json templates so that no field is named here.
 */
#include "qor/multipress/EmployeesGetEmployeeInfoResponse.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesGetEmployeeInfoResponse
EmployeesGetEmployeeInfoResponse::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesGetEmployeeInfoResponse>(json);
}

nlohmann::ordered_json EmployeesGetEmployeeInfoResponse::toJson() const
{
    return multipress_json::recordToJson(*this);
}

} // namespace qor

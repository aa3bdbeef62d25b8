/*
 * Reads the employee list reply from ordered JSON and writes it back, both through the shared
 * record templates, with no field handling of its own.
 */
#include "qor/multipress/EmployeesGetEmployeesListResponse.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesGetEmployeesListResponse
EmployeesGetEmployeesListResponse::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesGetEmployeesListResponse>(json);
}

nlohmann::ordered_json EmployeesGetEmployeesListResponse::toJson() const
{
    return multipress_json::recordToJson(*this);
}

} // namespace qor

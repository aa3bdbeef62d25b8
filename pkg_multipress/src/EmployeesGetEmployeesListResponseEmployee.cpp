/*
 * Converts a single employee entry of the list reply to and from ordered JSON, leaving the walk
 * over its fields to the shared multipress_json templates.
 */
#include "qor/multipress/EmployeesGetEmployeesListResponseEmployee.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesGetEmployeesListResponseEmployee
EmployeesGetEmployeesListResponseEmployee::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesGetEmployeesListResponseEmployee>(json);
}

nlohmann::ordered_json EmployeesGetEmployeesListResponseEmployee::toJson() const
{
    return multipress_json::recordToJson(*this);
}

} // namespace qor

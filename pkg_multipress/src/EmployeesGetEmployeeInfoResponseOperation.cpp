/*
 * Converts one operation of an employee's info to and from ordered JSON through the shared record
 * templates; MultipressBooking uses the same pair to store its operation.
 */
#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesGetEmployeeInfoResponseOperation
EmployeesGetEmployeeInfoResponseOperation::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesGetEmployeeInfoResponseOperation>(json);
}

nlohmann::ordered_json EmployeesGetEmployeeInfoResponseOperation::toJson() const
{
    return multipress_json::recordToJson(*this);
}

} // namespace qor

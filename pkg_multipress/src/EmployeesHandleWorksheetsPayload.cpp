/*
 * Converts the worksheet payload to and from ordered JSON through the shared templates, and makes
 * changed copies of it.
 */
#include "qor/multipress/EmployeesHandleWorksheetsPayload.h"

#include "qor/multipress/MultipressJson.h"

namespace qor {

EmployeesHandleWorksheetsPayload
EmployeesHandleWorksheetsPayload::fromJson(const nlohmann::ordered_json& json)
{
    return multipress_json::recordFromJson<EmployeesHandleWorksheetsPayload>(json);
}

nlohmann::ordered_json EmployeesHandleWorksheetsPayload::toJson() const
{
    return multipress_json::recordToJson(*this);
}

EmployeesHandleWorksheetsPayload
EmployeesHandleWorksheetsPayload::copyWith(const EmployeesHandleWorksheetsPayloadChanges& changes) const
{
    EmployeesHandleWorksheetsPayload copy = *this;
    // Walks the copy and the changes in step, so each change is applied to the field it belongs
    // to; this object keeps its values.
    visitFields([](const char*, auto& field, const auto& change) { change.applyTo(field); }, copy, changes);
    return copy;
}

} // namespace qor

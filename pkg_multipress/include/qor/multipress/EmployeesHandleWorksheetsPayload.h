#pragma once

#include "qor/multipress/EmployeesHandleWorksheetsFields.h"
#include "qor/multipress/MultipressFieldChange.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// The fields to replace in a copy; the others are copied. Designated initializers name them:
// payload.copyWith({.stopTime = 1000, .operationReady = true}) (in field order).
using EmployeesHandleWorksheetsPayloadChanges = EmployeesHandleWorksheetsFields<MultipressFieldChange>;

// A worksheet as the application sends it to open or close it.
struct EmployeesHandleWorksheetsPayload : EmployeesHandleWorksheetsFields<std::optional>
{
    static constexpr const char* kName = "EmployeesHandleWorksheetsPayload";

    static EmployeesHandleWorksheetsPayload fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    EmployeesHandleWorksheetsPayload copyWith(const EmployeesHandleWorksheetsPayloadChanges& changes) const;

    bool operator==(const EmployeesHandleWorksheetsPayload&) const = default;
};

} // namespace qor

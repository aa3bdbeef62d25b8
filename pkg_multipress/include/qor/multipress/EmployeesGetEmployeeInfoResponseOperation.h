#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// An operation an employee can work on; operationNumber is its identity.
struct EmployeesGetEmployeeInfoResponseOperation
{
    static constexpr const char* kName = "EmployeesGetEmployeeInfoResponseOperation";

    std::optional<qint64> operationNumber;
    std::optional<QString> operation;
    std::optional<qint64> type;
    std::optional<bool> standard;

    // Two records of a list with the same value here are one; the first is kept.
    static constexpr auto kIdentity = &EmployeesGetEmployeeInfoResponseOperation::operationNumber;

    static EmployeesGetEmployeeInfoResponseOperation fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const EmployeesGetEmployeeInfoResponseOperation&) const = default;

    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        f("operation_number", records.operationNumber...);
        f("operation", records.operation...);
        f("type", records.type...);
        f("standard", records.standard...);
    }
};

} // namespace qor

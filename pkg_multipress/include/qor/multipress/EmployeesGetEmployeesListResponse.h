/*
 * Holds the employee list reply and lists its fields once, in visitFields, which passes each key
 * to a callable with the matching field of every record given. Each field may be empty, so a
 * missing list can be told from an empty one.
 */
#pragma once

#include "qor/multipress/EmployeesGetEmployeesListResponseEmployee.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace qor {

// The reply of the employee list.
struct EmployeesGetEmployeesListResponse
{
    static constexpr const char* kName = "EmployeesGetEmployeesListResponse";

    std::optional<QString> errortext;
    std::optional<qint64> errornumber;
    std::optional<std::vector<EmployeesGetEmployeesListResponseEmployee>> employees;
    std::optional<QString> timestamp;

    static EmployeesGetEmployeesListResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const EmployeesGetEmployeesListResponse&) const = default;

    // With two records a and b, the third call is f("employees", a.employees, b.employees).
    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        f("errortext", records.errortext...);
        f("errornumber", records.errornumber...);
        f("employees", records.employees...);
        f("timestamp", records.timestamp...);
    }
};

} // namespace qor

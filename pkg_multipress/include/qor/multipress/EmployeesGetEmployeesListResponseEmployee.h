#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// An employee of the list; employeeNumber is its identity.
struct EmployeesGetEmployeesListResponseEmployee
{
    static constexpr const char* kName = "EmployeesGetEmployeesListResponseEmployee";

    std::optional<QString> id;
    std::optional<qint64> employeeNumber;
    std::optional<QString> name;
    std::optional<QString> department;

    // Two records of a list with the same value here are one; the first is kept.
    static constexpr auto kIdentity = &EmployeesGetEmployeesListResponseEmployee::employeeNumber;

    static EmployeesGetEmployeesListResponseEmployee fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const EmployeesGetEmployeesListResponseEmployee&) const = default;

    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        f("id", records.id...);
        f("employee_number", records.employeeNumber...);
        f("name", records.name...);
        f("department", records.department...);
    }
};

} // namespace qor

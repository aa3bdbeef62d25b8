#pragma once

#include "qor/multipress/EmployeesHandleWorksheetsFields.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// A worksheet as the connector lists it: its error fields, then the worksheet's fields.
struct EmployeesHandleWorksheetsGetResponse : EmployeesHandleWorksheetsFields<std::optional>
{
    static constexpr const char* kName = "EmployeesHandleWorksheetsGetResponse";

    std::optional<QString> errortext;
    std::optional<qint64> errornumber;

    // Two records of a list with the same value here are one; the first is kept.
    static constexpr auto kIdentity = &EmployeesHandleWorksheetsGetResponse::id;

    static EmployeesHandleWorksheetsGetResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const EmployeesHandleWorksheetsGetResponse&) const = default;

    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        f("errortext", records.errortext...);
        f("errornumber", records.errornumber...);
        EmployeesHandleWorksheetsFields<std::optional>::visitFields(f, records...);
    }
};

} // namespace qor

/*
 * Holds one employee's details as optional fields and ties each field to its text key in one
 * place. visitFields walks one or more records in step and hands the key with the matching field
 * of each to a callable, so code that handles whole records need not list the fields itself. Every
 * field can be empty, which stays distinct from an empty text, zero or false. A new field needs
 * both a member and a line in visitFields; with the member alone, equality would see it but
 * visitors would not.
 */
#pragma once

#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"
#include "qor/multipress/MultipressDateTime.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace qor {

// One employee's details with the operations the employee can work on.
struct EmployeesGetEmployeeInfoResponse
{
    static constexpr const char* kName = "EmployeesGetEmployeeInfoResponse";

    std::optional<QString> errortext;
    std::optional<qint64> errornumber;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> zipcode;
    std::optional<QString> city;
    std::optional<QString> phone;
    std::optional<MultipressDateTime> hireddate;
    std::optional<MultipressDateTime> birthdate;
    std::optional<QString> position;
    std::optional<qint64> employeeNumber;
    std::optional<QString> department;
    std::optional<QString> internalPhone;
    std::optional<QString> addressNumber;
    std::optional<MultipressDateTime> outofservicedate;
    std::optional<bool> calendarActive;
    std::optional<bool> messageActive;
    std::optional<QString> bankAccount;
    std::optional<QString> bankname;
    std::optional<QString> email;
    std::optional<QString> gender;
    std::optional<QString> mobilePhone;
    std::optional<QString> fax;
    std::optional<QString> productionPlant;
    std::optional<QString> freeChoice1;
    std::optional<QString> freeChoice2;
    std::optional<QString> freeChoice3;
    std::optional<QString> country;
    std::optional<QString> countryCode;
    std::optional<QString> extraAddress1;
    std::optional<QString> extraAddress2;
    std::optional<QString> extraAddress3;
    std::optional<QString> extraAddress4;
    std::optional<QString> extraAddress5;
    std::optional<QString> holding;
    std::optional<QString> timestamp;
    std::optional<QString> bankIban;
    std::optional<QString> bankBic;
    std::optional<qint64> birthdateMmdd;
    // An empty optional and an empty list are different values: the first holds no list at all.
    std::optional<std::vector<EmployeesGetEmployeeInfoResponseOperation>> operations;

    static EmployeesGetEmployeeInfoResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // Compares member by member, so the same operations in another order make two records unequal.
    bool operator==(const EmployeesGetEmployeeInfoResponse&) const = default;

    // The packs expand per field: with records a and b, the call for the name is f("name", a.name,
    // b.name). f is the same object in each call, so it can gather state, and it must accept every
    // field type used here, from texts, numbers and flags to dates and the operation list. Const
    // records work too, since Records deduces the const.
    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        f("errortext", records.errortext...);
        f("errornumber", records.errornumber...);
        f("id", records.id...);
        f("name", records.name...);
        f("address", records.address...);
        f("zipcode", records.zipcode...);
        f("city", records.city...);
        f("phone", records.phone...);
        f("hireddate", records.hireddate...);
        f("birthdate", records.birthdate...);
        f("position", records.position...);
        // Keys are spelled separately from the members: employeeNumber goes with employee_number.
        f("employee_number", records.employeeNumber...);
        f("department", records.department...);
        f("internal_phone", records.internalPhone...);
        f("address_number", records.addressNumber...);
        f("outofservicedate", records.outofservicedate...);
        f("calendar_active", records.calendarActive...);
        f("message_active", records.messageActive...);
        f("bank_account", records.bankAccount...);
        f("bankname", records.bankname...);
        f("email", records.email...);
        f("gender", records.gender...);
        f("mobile_phone", records.mobilePhone...);
        f("fax", records.fax...);
        f("production_plant", records.productionPlant...);
        // No underscore precedes the digit here, unlike extra_address_1 below.
        f("free_choice1", records.freeChoice1...);
        f("free_choice2", records.freeChoice2...);
        f("free_choice3", records.freeChoice3...);
        f("country", records.country...);
        f("country_code", records.countryCode...);
        f("extra_address_1", records.extraAddress1...);
        f("extra_address_2", records.extraAddress2...);
        f("extra_address_3", records.extraAddress3...);
        f("extra_address_4", records.extraAddress4...);
        f("extra_address_5", records.extraAddress5...);
        f("holding", records.holding...);
        f("timestamp", records.timestamp...);
        f("bank_iban", records.bankIban...);
        f("bank_bic", records.bankBic...);
        f("birthdate_mmdd", records.birthdateMmdd...);
        f("operations", records.operations...);
    }
};

} // namespace qor

/*
 * Defines one worksheet layout that serves several purposes, because the wrapper around each value
 * is a template parameter. With std::optional a field holds a value or nothing; another wrapper
 * can give the same names a different meaning. visitFields pairs every member with its key, and
 * can walk records with different wrappers side by side, since it relies only on the member names.
 * The members and the visit list run in the same order and must be extended together.
 */
#pragma once

#include "qor/multipress/MultipressDateTime.h"
#include "qor/multipress/MultipressNumber.h"

#include <QString>

namespace qor {

// The 41 fields of a worksheet, in the connector's key order, each wrapped in Field
// (std::optional for the records, MultipressFieldChange for a copy-with-changes).
template <template <class> class Field> struct EmployeesHandleWorksheetsFields
{
    // The braces value-initialise each field, so with std::optional a new record starts out with
    // all fields empty. Designated initialisers have to follow this declaration order.
    Field<QString> id{};
    Field<qint64> jobNumber{};
    Field<MultipressDateTime> date{};
    Field<QString> employee{};
    Field<QString> operation{};
    Field<qint64> startTime{};
    Field<qint64> stopTime{};
    // Production and total time are MultipressNumber, while timeCustomer further down is a plain
    // qint64.
    Field<MultipressNumber> timeProduction{};
    Field<QString> company{};
    Field<QString> description{};
    Field<QString> materialDescription1{};
    Field<qint64> materialProduction1{};
    Field<qint64> materialOwnmistake1{};
    Field<qint64> materialCustomer1{};
    Field<QString> materialType1{};
    Field<QString> materialDescription2{};
    Field<qint64> materialProduction2{};
    Field<qint64> materialOwnmistake2{};
    Field<qint64> materialCustomer2{};
    Field<QString> materialType2{};
    Field<qint64> employeeNumber{};
    Field<qint64> timeCustomer{};
    Field<qint64> operationNumber{};
    Field<qint64> materialTypenr1{};
    Field<qint64> materialTypenr2{};
    Field<MultipressNumber> totalTime{};
    Field<QString> department{};
    Field<qint64> materialTypenr3{};
    Field<QString> materialDescription3{};
    Field<QString> materialType3{};
    Field<qint64> materialProduction3{};
    Field<qint64> materialOwnmistake3{};
    Field<qint64> materialCustomer3{};
    Field<QString> remark{};
    Field<qint64> relationNumber{};
    Field<qint64> countSettings{};
    Field<qint64> countRuns{};
    Field<bool> operationReady{};
    Field<QString> costplace{};
    Field<qint64> costplaceNr{};
    Field<qint64> assistances{};

    // Needs Field of each value type to be comparable; with a wrapper that is not, the operator is
    // deleted and the struct itself still compiles.
    bool operator==(const EmployeesHandleWorksheetsFields&) const = default;

    // Calls f(key, field of each record...) for every field, in key order.
    template <class F, class... Records> static void visitFields(F&& f, Records&... records)
    {
        // With a record r of optionals and a set of changes c, this calls f("id", r.id, c.id); f
        // then needs to accept two different wrapper types.
        f("id", records.id...);
        f("job_number", records.jobNumber...);
        f("date", records.date...);
        f("employee", records.employee...);
        f("operation", records.operation...);
        f("start_time", records.startTime...);
        f("stop_time", records.stopTime...);
        f("time_production", records.timeProduction...);
        f("company", records.company...);
        f("description", records.description...);
        f("material_description_1", records.materialDescription1...);
        f("material_production_1", records.materialProduction1...);
        f("material_ownmistake_1", records.materialOwnmistake1...);
        f("material_customer_1", records.materialCustomer1...);
        f("material_type_1", records.materialType1...);
        f("material_description_2", records.materialDescription2...);
        f("material_production_2", records.materialProduction2...);
        f("material_ownmistake_2", records.materialOwnmistake2...);
        f("material_customer_2", records.materialCustomer2...);
        f("material_type_2", records.materialType2...);
        f("employee_number", records.employeeNumber...);
        f("time_customer", records.timeCustomer...);
        f("operation_number", records.operationNumber...);
        f("material_typenr_1", records.materialTypenr1...);
        f("material_typenr_2", records.materialTypenr2...);
        f("total_time", records.totalTime...);
        f("department", records.department...);
        // The third material starts with its typenr and comes after the department; moving it next
        // to the other two would change the key order a visitor sees.
        f("material_typenr_3", records.materialTypenr3...);
        f("material_description_3", records.materialDescription3...);
        f("material_type_3", records.materialType3...);
        f("material_production_3", records.materialProduction3...);
        f("material_ownmistake_3", records.materialOwnmistake3...);
        f("material_customer_3", records.materialCustomer3...);
        f("remark", records.remark...);
        f("relation_number", records.relationNumber...);
        f("count_settings", records.countSettings...);
        f("count_runs", records.countRuns...);
        // The only flag among the fields, so f must accept bool besides texts, numbers and dates.
        f("operation_ready", records.operationReady...);
        f("costplace", records.costplace...);
        f("costplace_nr", records.costplaceNr...);
        f("assistances", records.assistances...);
    }
};

} // namespace qor

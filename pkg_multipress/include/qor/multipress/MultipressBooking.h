#pragma once

#include "qor/core/QorTime.h"
#include "qor/multipress/EmployeesGetEmployeeInfoResponseOperation.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace qor {

// One transition of the work timer as the connector must learn it: the worksheet of the
// employee's operation opened (start, resume) or closed (pause, reset) at the transition's time.
struct MultipressBooking
{
    enum class Transition
    {
        start,
        pause,
        resume,
        reset,
    };

    Transition transition = Transition::start;
    QorInstant time{};
    qint64 employeeNumber = 0;
    qint64 operationNumber = 0;
    // The operation as the employee's details listed it; without it, a start or resume looks it up
    // when it is sent.
    std::optional<EmployeesGetEmployeeInfoResponseOperation> operation;
    // For a pause or reset of a running timer: when its running stretch began. The worksheet is
    // looked for on that day first (a night shift closes the worksheet it opened before midnight)
    // and closed as long after its start as the timer measured.
    std::optional<QorInstant> openedAt;

    bool opens() const { return transition == Transition::start || transition == Transition::resume; }

    // Our own journal format; fromJson throws MultipressJsonException on anything else.
    nlohmann::ordered_json toJson() const;
    static MultipressBooking fromJson(const nlohmann::ordered_json& json);

    bool operator==(const MultipressBooking&) const = default;
};

} // namespace qor

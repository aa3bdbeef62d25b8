/*
 * Writes a booking as JSON and reads it back, which is how MultipressBookingJournal stores it.
 * Both directions share kTransitionNames and must use the same keys. Reading is strict: a missing
 * key, a wrong type or an unknown transition throws MultipressJsonException, and only opened_us
 * may be left out.
 */
#include "qor/multipress/MultipressBooking.h"

#include "qor/multipress/MultipressJsonException.h"

#include <algorithm>
#include <array>
#include <string>

namespace qor {

namespace {

using Json = nlohmann::ordered_json;
using Transition = MultipressBooking::Transition;

// These texts are what journals hold, so changing one makes bookings already written unreadable. A
// new transition needs its entry here, because toJson starts from "start" and changes it only on a
// match.
constexpr std::array<std::pair<Transition, const char*>, 4> kTransitionNames{{
    {Transition::start, "start"},
    {Transition::pause, "pause"},
    {Transition::resume, "resume"},
    {Transition::reset, "reset"},
}};

// Only a missing key throws; null is handed back for the caller to judge. The result refers into
// json and is valid no longer than json is.
const Json& member(const Json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end())
        throw MultipressJsonException(std::string("A booking has no \"") + key + "\"");
    return *found;
}

// Stricter than the readField for integers, which truncates: 3.0 is refused here.
qint64 integerOf(const Json& json, const char* key)
{
    const Json& value = member(json, key);
    if (!value.is_number_integer())
        throw MultipressJsonException(std::string("\"") + key + "\" of a booking is not an integer");
    return value.get<qint64>();
}

} // namespace

Json MultipressBooking::toJson() const
{
    const char* name = "start";
    for (const auto& [candidate, text] : kTransitionNames) {
        if (candidate == transition)
            name = text;
    }
    // Microseconds since the epoch: the transition's time exactly, whatever the zone.
    Json json{{"transition", name},
              {"time_us", time.time_since_epoch().count()},
              {"employee_number", employeeNumber},
              {"operation_number", operationNumber},
              {"operation", operation ? operation->toJson() : Json(nullptr)}};
    // Left out when absent, so that a journal of bookings without it reads as before.
    if (openedAt)
        json["opened_us"] = openedAt->time_since_epoch().count();
    return json;
}

MultipressBooking MultipressBooking::fromJson(const Json& json)
{
    if (!json.is_object())
        throw MultipressJsonException("A booking is not a JSON object");
    MultipressBooking booking;
    const Json& name = member(json, "transition");
    const auto found = std::find_if(kTransitionNames.begin(), kTransitionNames.end(), [&](const auto& entry) {
        // The type is tested first, since get on a value that is not a string would throw the JSON
        // library's own exception.
        return name.is_string() && name.get<std::string>() == entry.second;
    });
    if (found == kTransitionNames.end())
        throw MultipressJsonException("A booking names no known transition");
    booking.transition = found->first;
    booking.time = QorInstant(std::chrono::microseconds(integerOf(json, "time_us")));
    booking.employeeNumber = integerOf(json, "employee_number");
    booking.operationNumber = integerOf(json, "operation_number");
    // The key must be there even when there is no operation, as toJson then writes null.
    if (const Json& operation = member(json, "operation"); !operation.is_null())
        booking.operation = EmployeesGetEmployeeInfoResponseOperation::fromJson(operation);
    // Absent means no opening time, but a null here is refused as not an integer.
    if (json.contains("opened_us"))
        booking.openedAt = QorInstant(std::chrono::microseconds(integerOf(json, "opened_us")));
    return booking;
}

} // namespace qor

#pragma once

#include "qor/multipress/MultipressBooking.h"

#include <cstddef>
#include <exception>
#include <optional>

namespace qor {

// Why the first waiting booking did not reach the connector, as the screen tells it.
struct MultipressBookingFailure
{
    enum class Problem
    {
        noConnection,
        noAnswer,
        refused,
        unreadable,
        // The connector does not list the operation for the employee.
        operationNotOffered,
    };

    MultipressBooking::Transition transition = MultipressBooking::Transition::start;
    Problem problem = Problem::noConnection;
    // The connector's status when it refused.
    std::optional<int> status;
    // Bookings waiting, this one included.
    std::size_t waiting = 1;

    // The failure of booking's last try.
    static MultipressBookingFailure of(const MultipressBooking& booking, const std::exception& error,
                                       std::size_t waiting);

    // The connector answered and said no: trying the same booking again will not get it through.
    bool lasts() const { return problem == Problem::refused || problem == Problem::operationNotOffered; }

    bool operator==(const MultipressBookingFailure&) const = default;
};

} // namespace qor

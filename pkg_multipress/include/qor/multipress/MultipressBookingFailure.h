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

    bool operator==(const MultipressBookingFailure&) const = default;
};

} // namespace qor

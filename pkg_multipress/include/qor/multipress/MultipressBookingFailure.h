#pragma once

#include "qor/multipress/MultipressBooking.h"

#include <QString>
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
        // Answered with a redirect, which a booking never follows.
        redirected,
        // MultiPress answered with its own error number and text.
        connectorError,
    };

    MultipressBooking::Transition transition = MultipressBooking::Transition::start;
    Problem problem = Problem::noConnection;
    // The connector's status when it refused or redirected.
    std::optional<int> status;
    // Bookings waiting, this one included.
    std::size_t waiting = 1;
    // MultiPress's own error text, fit for one line (MultipressConnectorError).
    std::optional<QString> connectorText{};
    // When the transition happened, as the booking carries it.
    std::optional<QorInstant> time{};

    // The failure of booking's last try.
    static MultipressBookingFailure of(const MultipressBooking& booking, const std::exception& error,
                                       std::size_t waiting);

    bool operator==(const MultipressBookingFailure&) const = default;
};

} // namespace qor

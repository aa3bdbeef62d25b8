/*
 * Sorts the exception of a failed booking into a Problem, adding the status or MultiPress's text
 * where there is one. The sorting goes by the exception's runtime type, so error must refer to the
 * object that was thrown; a copy made as std::exception would end up as unreadable.
 */
#include "qor/multipress/MultipressBookingFailure.h"

#include "qor/core/QorHttpException.h"
#include "qor/multipress/MultipressConnectorError.h"
#include "qor/multipress/MultipressOperationNotOffered.h"

namespace qor {

MultipressBookingFailure MultipressBookingFailure::of(const MultipressBooking& booking,
                                                      const std::exception& error, std::size_t waiting)
{
    // Starts as unreadable, and the branches below replace that when they know better. The values
    // are positional and follow the order of the struct's members.
    MultipressBookingFailure failure{booking.transition, Problem::unreadable, std::nullopt, waiting,
                                     std::nullopt,       booking.time};
    if (dynamic_cast<const MultipressOperationNotOffered*>(&error)) {
        failure.problem = Problem::operationNotOffered;
        return failure;
    }
    if (const auto* refusal = dynamic_cast<const MultipressConnectorError*>(&error)) {
        failure.problem = Problem::connectorError;
        failure.connectorText = refusal->text();
        return failure;
    }
    const auto* http = dynamic_cast<const QorHttpException*>(&error);
    if (!http)
        return failure; // a reply of the wrong shape
    switch (http->kind()) {
    case QorHttpException::Kind::timeout:
        failure.problem = Problem::noAnswer;
        break;
    // Only this case and redirect have a status to pass on: a reply with status 500 becomes
    // refused with 500.
    case QorHttpException::Kind::status:
        failure.problem = Problem::refused;
        failure.status = http->statusCode();
        break;
    case QorHttpException::Kind::redirect:
        failure.problem = Problem::redirected;
        failure.status = http->statusCode();
        break;
    // An answer came but could not be used, so the problem stays unreadable.
    case QorHttpException::Kind::decoding:
    case QorHttpException::Kind::tooLarge:
        break;
    case QorHttpException::Kind::connection:
    case QorHttpException::Kind::cancelled:
    case QorHttpException::Kind::closed:
        failure.problem = Problem::noConnection;
        break;
    }
    return failure;
}

} // namespace qor

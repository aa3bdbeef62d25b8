/*
 * Stores the message as UTF-8, the encoding message() decodes it from.
 */
#include "qor/local_services/LocalServiceNotPresentException.h"

namespace qor {

LocalServiceNotPresentException::LocalServiceNotPresentException(const QString& message)
    : std::runtime_error(message.toStdString())
{}

} // namespace qor

/*
 * Prefixes the message with "FormatException: " before passing it to std::runtime_error.
 */
#include "qor/pubspec/VersionFormatException.h"

namespace qor {

VersionFormatException::VersionFormatException(const QString& message)
    : std::runtime_error(QStringLiteral("FormatException: %1").arg(message).toStdString())
{}

} // namespace qor

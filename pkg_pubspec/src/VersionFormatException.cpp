#include "qor/pubspec/VersionFormatException.h"

namespace qor {

VersionFormatException::VersionFormatException(const QString& message)
    : std::runtime_error(("FormatException: " + message).toStdString())
{}

} // namespace qor

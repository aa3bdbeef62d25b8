/*
 * Builds the message in the order found type, expected type, key, which is not the order of the
 * parameters.
 */
#include "ManifestTypeError.h"

namespace qor {

ManifestTypeError::ManifestTypeError(const QString& key, const QString& expected, const QString& found)
    : std::runtime_error(QStringLiteral("type '%1' is not a subtype of type '%2' (\"%3\")")
                             .arg(found, expected, key)
                             .toStdString())
{}

} // namespace qor

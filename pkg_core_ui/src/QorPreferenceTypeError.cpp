#include "qor/core_ui/QorPreferenceTypeError.h"

namespace qor {

QorPreferenceTypeError::QorPreferenceTypeError(const QString& key, const QString& storedType,
                                               const QString& requestedType)
    : std::runtime_error(QStringLiteral("The preference \"%1\" is stored as %2 but was read as %3.")
                             .arg(key, storedType, requestedType)
                             .toStdString())
{}

} // namespace qor

/*
 * Builds the message for a preference of the wrong type and logs it at most once per run.
 */
#include "qor/core_ui/QorPreferenceTypeError.h"

#include "qor/core/QorLogger.h"

#include <QSet>

namespace qor {

QorPreferenceTypeError::QorPreferenceTypeError(const QString& key, const QString& storedType,
                                               const QString& requestedType)
    : std::runtime_error(QStringLiteral("The preference \"%1\" is stored as %2 but was read as %3.")
                             .arg(key, storedType, requestedType)
                             .toStdString())
{}

void reportPreferenceOfAnotherType(const QorPreferenceTypeError& error)
{
    // Keyed by the whole message, so the same key read as yet another type gets a line of its own.
    static QSet<QString> reported;
    const QString message = QString::fromUtf8(error.what()) + QStringLiteral(" It counts as not set.");
    if (!reported.contains(message)) {
        reported.insert(message);
        QorLogger::named(QStringLiteral("QorPreferences")).severe(message);
    }
}

} // namespace qor

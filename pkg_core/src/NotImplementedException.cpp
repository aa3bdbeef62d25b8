/*
 * Puts the message behind a fixed prefix in the base class's what(), which toString() gives back
 * as a QString.
 */
#include "qor/core/NotImplementedException.h"

namespace qor {

NotImplementedException::NotImplementedException(const QString& message)
    : std::runtime_error(QStringLiteral("NotImplementedException: message=%1").arg(message).toStdString()),
      _message(message)
{}

QString NotImplementedException::toString() const
{
    return QString::fromStdString(what());
}

} // namespace qor

#include "qor/core/NotImplementedException.h"

namespace qor {

NotImplementedException::NotImplementedException(const QString& message)
    : std::runtime_error(("NotImplementedException: message=" + message).toStdString()), _message(message)
{}

QString NotImplementedException::toString() const
{
    return QString::fromStdString(what());
}

} // namespace qor

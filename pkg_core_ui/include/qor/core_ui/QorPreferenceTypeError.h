#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// A preference read as one type while it is stored as another.
class QorPreferenceTypeError : public std::runtime_error
{
public:
    QorPreferenceTypeError(const QString& key, const QString& storedType, const QString& requestedType);
};

} // namespace qor

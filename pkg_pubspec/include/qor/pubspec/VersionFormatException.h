#pragma once

#include <QString>
#include <stdexcept>

namespace qor {

// A version or version constraint text that does not parse.
class VersionFormatException : public std::runtime_error
{
public:
    explicit VersionFormatException(const QString& message);
};

} // namespace qor

#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A connector record that cannot be read: a value of the wrong type or a malformed date-time.
class MultipressJsonException : public std::runtime_error
{
public:
    explicit MultipressJsonException(const std::string& text) : std::runtime_error(text) {}
};

} // namespace qor

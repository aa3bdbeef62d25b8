#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A connector setting is missing or malformed; the text names settings, never their values.
class MultipressSettingsException : public std::runtime_error
{
public:
    explicit MultipressSettingsException(const std::string& text) : std::runtime_error(text) {}
};

} // namespace qor

#pragma once

#include <QString>
#include <optional>

namespace qor {

class PlatformUtil
{
public:
    // usernameFromEnvironment, read once.
    static const std::optional<QString>& username();
    // USER, else USERNAME, else "%username%".
    static std::optional<QString> usernameFromEnvironment();
};

} // namespace qor

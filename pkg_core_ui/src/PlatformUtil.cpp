/*
 * Finds the user's name by taking the first of three environment variables that is set, even if it
 * is set to an empty text.
 */
#include "qor/core_ui/PlatformUtil.h"

namespace qor {

const std::optional<QString>& PlatformUtil::username()
{
    static const std::optional<QString> name = usernameFromEnvironment();
    return name;
}

std::optional<QString> PlatformUtil::usernameFromEnvironment()
{
    for (const char* variable : {"USER", "USERNAME", "%username%"}) {
        if (qEnvironmentVariableIsSet(variable))
            return qEnvironmentVariable(variable);
    }
    return std::nullopt;
}

} // namespace qor

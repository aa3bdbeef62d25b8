#include "qor/core_ui/PlatformUtil.h"

namespace qor {

const std::optional<QString>& PlatformUtil::username()
{
    static const std::optional<QString> name = []() -> std::optional<QString> {
        for (const char* variable : {"USER", "USERNAME", "%username%"}) {
            if (qEnvironmentVariableIsSet(variable))
                return qEnvironmentVariable(variable);
        }
        return std::nullopt;
    }();
    return name;
}

} // namespace qor

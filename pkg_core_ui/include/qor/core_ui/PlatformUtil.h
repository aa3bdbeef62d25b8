#pragma once

#include <QString>
#include <optional>

namespace qor {

class PlatformUtil
{
public:
    // USER, else USERNAME, else "%username%"; read once.
    static const std::optional<QString>& username();
};

} // namespace qor

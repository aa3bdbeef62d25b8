#pragma once

#include <QString>

namespace qor {

// The configured connector servers.
enum class ConfigKey
{
    test,
    live,
};

// "ConfigKey.test", "ConfigKey.live".
QString toString(ConfigKey key);

} // namespace qor

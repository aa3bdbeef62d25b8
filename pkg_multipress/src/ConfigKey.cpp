#include "qor/multipress/ConfigKey.h"

namespace qor {

QString toString(ConfigKey key)
{
    switch (key) {
    case ConfigKey::test:
        return "ConfigKey.test";
    case ConfigKey::live:
        return "ConfigKey.live";
    }
    return {};
}

} // namespace qor

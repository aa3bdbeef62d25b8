/*
 * Maps the test and live keys to their qualified names; a value matching neither gives a null
 * QString.
 */
#include "qor/multipress/ConfigKey.h"

namespace qor {

QString toString(ConfigKey key)
{
    switch (key) {
    case ConfigKey::test:
        return QStringLiteral("ConfigKey.test");
    case ConfigKey::live:
        return QStringLiteral("ConfigKey.live");
    }
    return {};
}

} // namespace qor

#pragma once

#include "qor/core/QorSettingSet.h"
#include "qor/multipress/ConfigKey.h"

#include <QString>

namespace qor {

// One connector server. The password and the token are secrets: nothing prints them.
struct MultipressServer
{
    int port = 8081;
    QString scheme = QStringLiteral("http");
    QString host;
    QString userName;
    QString password;
    // 64 lower-case hexadecimal digits, sent as bearer token.
    QString token;

    bool operator==(const MultipressServer&) const = default;

    // The entry of key from the deployment settings (MULTIPRESS_*); throws
    // MultipressSettingsException naming every missing or malformed setting, never a value.
    static MultipressServer fromSettings(ConfigKey key);
    // The same from settings read before (settingsFromOneSource("MULTIPRESS_")), so that one
    // reading can serve every entry.
    static MultipressServer fromSettings(ConfigKey key, const QorSettingSet& settings);

    // scheme://userName:password@host:port, the user information percent-encoded.
    QString baseUrl() const;
};

} // namespace qor

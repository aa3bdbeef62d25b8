#pragma once

#include "qor/core/QorSettingSet.h"

#include <QString>

namespace qor {

// The package server address: "PUBLISH_TO" from the environment file (QorEnvironmentFile::find;
// JSON object or name=value lines over the process environment), else the build's definition,
// else the default address. Throws when the file is refused, cannot be read or its JSON is bad.
QString stringFromEnvironment(const QString& envFile);

// Every setting whose name starts with prefix, from one source: the environment file alone when
// it names any of them, else the process environment alone. Throws as stringFromEnvironment.
QorSettingSet settingsFromOneSource(const QString& prefix,
                                    const QString& envFile = QStringLiteral("dart_qor.env"));

// Whether the installation may be reported to the package server: "QOR_USAGE_REPORT" from the
// environment file, else from the process environment; "0", "false", "no" or "off" turn it off.
// Throws as stringFromEnvironment.
bool usageReportWanted(const QString& envFile = QStringLiteral("dart_qor.env"));

// stringFromEnvironment("dart_qor.env"), resolved on first use and kept for the process.
const QString& kPubHostedUrl();

} // namespace qor

#pragma once

#include <QString>
#include <optional>

namespace qor {

// The package server address: "PUBLISH_TO" from the environment file found in the current folder
// or above it (JSON object or name=value lines over the process environment), else the build's
// definition, else the default address. Throws when the file cannot be read or its JSON is bad.
QString stringFromEnvironment(const QString& envFile);

// Any setting by the same file search and line rules; the process environment is used alone
// when no file is found. Absent or empty gives nullopt.
std::optional<QString> settingFromEnvironment(const QString& name, const QString& envFile = "dart_qor.env");

// stringFromEnvironment("dart_qor.env"), resolved on first use and kept for the process.
const QString& kPubHostedUrl();

} // namespace qor

#pragma once

#include <QProcessEnvironment>
#include <QUrl>

namespace qor {

// Opens a URL in the user's browser through xdg-open. The browser gets the user's environment
// without the tracker's deployment settings: the connector's password and tokens, and the package
// server's address, are the tracker's alone.
class QorUrlLauncher
{
public:
    // environment without MULTIPRESS_* and PUBLISH_TO.
    static QProcessEnvironment withoutDeploymentSettings(const QProcessEnvironment& environment);
    // False when xdg-open is not on the search path or does not start.
    static bool open(const QUrl& url);
};

} // namespace qor

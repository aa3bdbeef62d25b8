/*
 * Settles the folder once, at construction; the path stays empty, and isValid() false, when the
 * folder cannot be created.
 */
#include "QorScreenshotFolder.h"

#include <QDir>

namespace qor::test {

QorScreenshotFolder::QorScreenshotFolder(const QString& renewIn)
{
    if (qEnvironmentVariable("QOR_RENEW_SCREENSHOTS") == QLatin1String("1"))
        _path = QDir().mkpath(renewIn) ? renewIn : QString();
    else if (_temporary.isValid())
        _path = _temporary.path();
}

} // namespace qor::test

/*
 * Finds the home folder from HOME, falling back to "." when that is unset or no folder.
 */
#include "qor/core/QorPaths.h"

#include "qor/core/QorLogger.h"

#include <QFileInfo>

namespace qor {

const QString& QorPaths::home()
{
    // Resolved and logged on the first call only; a later change of HOME goes unnoticed.
    static const QString resolved = [] {
        QString path = resolveHome();
        QorLogger::named(QStringLiteral("QorPaths")).config(QStringLiteral("home: ") + path);
        return path;
    }();
    return resolved;
}

QString QorPaths::resolveHome()
{
    const QString variable = qEnvironmentVariable("HOME");
    return qEnvironmentVariableIsSet("HOME") && QFileInfo(variable).isDir() ? variable : QStringLiteral(".");
}

} // namespace qor

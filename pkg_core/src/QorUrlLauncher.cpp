/*
 * Opens a URL with xdg-open in a detached process that gets a filtered copy of this program's
 * environment. open fails early when xdg-open is not found.
 */
#include "qor/core/QorUrlLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace qor {

QProcessEnvironment QorUrlLauncher::withoutDeploymentSettings(const QProcessEnvironment& environment)
{
    QProcessEnvironment kept = environment;
    for (const QString& name : environment.keys()) {
        // The first test matches a whole family by prefix, the second one exact name.
        if (name.startsWith(QLatin1String("MULTIPRESS_")) || name == QLatin1String("PUBLISH_TO"))
            kept.remove(name);
    }
    return kept;
}

bool QorUrlLauncher::open(const QUrl& url)
{
    // Found by us rather than by the platform's launcher, which hands on the whole environment.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments({url.toString(QUrl::FullyEncoded)});
    process.setProcessEnvironment(withoutDeploymentSettings(QProcessEnvironment::systemEnvironment()));
    // True means only that the process started; whether xdg-open could show the URL is not known
    // here.
    return process.startDetached();
}

} // namespace qor

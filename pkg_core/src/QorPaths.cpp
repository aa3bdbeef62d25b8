#include "qor/core/QorPaths.h"

#include "qor/core/QorLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace qor {

namespace {

QorLogger& logger()
{
    return QorLogger::named(QStringLiteral("QorPaths"));
}

const QString& resolved(std::optional<QString>& field, const char* name, QString path)
{
    field = std::move(path);
    logger().config(QString::fromLatin1(name) + QStringLiteral(": ") + *field);
    return *field;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace

QorPaths& QorPaths::instance()
{
    static QorPaths paths;
    // Set at start, cleared by the first resolution: a failure is not retried.
    static bool resolveOnce = true;
    if (resolveOnce) {
        resolveOnce = false;
        paths.resolve();
    }
    return paths;
}

void QorPaths::resolve()
{
    resolved(_tmp, "tmp", QDir::tempPath());

    const QString homeVariable = qEnvironmentVariable("HOME");
    const bool homeExists = qEnvironmentVariableIsSet("HOME") && QFileInfo(homeVariable).isDir();
    const QString& home = resolved(_home, "home", homeExists ? homeVariable : QStringLiteral("."));

    const QString documents = home + QStringLiteral("/Documents");
    if (!QFileInfo(documents).isDir())
        throw std::runtime_error(
            QStringLiteral("Unhandled resolver for 'documents' folder in %1.").arg(home).toStdString());
    resolved(_documents, "documents", documents);

    const QString downloads = home + QStringLiteral("/Downloads");
    if (!QFileInfo(downloads).isDir())
        throw std::runtime_error("Unhandled resolver for 'downloads' folder.");
    resolved(_downloads, "downloads", downloads);

    const QString fonts = home + QStringLiteral("/.fonts");
    if (!QFileInfo(fonts).isDir() && !QDir().mkdir(fonts))
        throw std::runtime_error(
            QStringLiteral("Cannot create the fonts folder %1.").arg(fonts).toStdString());
    resolved(_fonts, "fonts", fonts);

    const QString executable = executableFolder();
    if (executable.isEmpty() || !QFileInfo(executable).isDir())
        throw std::runtime_error("Unhandled resolver for 'executable' folder.");
    resolved(_executable, "executable", executable);
}

const QString& QorPaths::_get(const std::optional<QString>& folder, const char* name)
{
    if (!folder)
        throw std::runtime_error(std::string("The '") + name + "' folder is not resolved.");
    return *folder;
}

const QString& QorPaths::tmp() const
{
    return _get(_tmp, "tmp");
}

const QString& QorPaths::home() const
{
    return _get(_home, "home");
}

const QString& QorPaths::documents() const
{
    return _get(_documents, "documents");
}

const QString& QorPaths::downloads() const
{
    return _get(_downloads, "downloads");
}

const QString& QorPaths::fonts() const
{
    return _get(_fonts, "fonts");
}

const QString& QorPaths::executable() const
{
    return _get(_executable, "executable");
}

} // namespace qor

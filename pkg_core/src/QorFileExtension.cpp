#include "qor/core/QorFileExtension.h"

#include <QFile>
#include <stdexcept>

namespace qor {

namespace {

QString joined(const QString& parent, const QString& own)
{
    QString path = parent + u'/' + own;
    while (path.contains(QStringLiteral("//")))
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

} // namespace

QDir withParent(const QDir& folder, const QDir& parent)
{
    return QDir(joined(parent.path(), folder.path()));
}

QFileInfo withParent(const QFileInfo& file, const QDir& parent)
{
    return QFileInfo(joined(parent.path(), file.filePath()));
}

std::runtime_error fileError(const QString& what, const QString& path, const QString& reason)
{
    return std::runtime_error(QStringLiteral("Cannot %1 %2: %3").arg(what, path, reason).toStdString());
}

QString getPathSeparator(const QFileInfo& file)
{
    return file.filePath().contains(u'\\') ? QStringLiteral("\\") : QStringLiteral("/");
}

bool deleteSyncIfExists(const QFileInfo& file)
{
    const QFileInfo current(file.filePath());
    if (!current.exists() || current.isDir())
        return false;
    QFile existing(current.filePath());
    if (!existing.remove())
        throw fileError(QStringLiteral("delete"), current.filePath(), existing.errorString());
    return true;
}

} // namespace qor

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
        throw std::runtime_error(QStringLiteral("Cannot delete %1: %2")
                                     .arg(current.filePath(), existing.errorString())
                                     .toStdString());
    return true;
}

} // namespace qor

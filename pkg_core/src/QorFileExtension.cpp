/*
 * Opens files through POSIX calls so that only regular ones are accepted, places paths under a
 * parent folder, and words file errors in one form.
 */
#include "qor/core/QorFileExtension.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

QString joined(const QString& parent, const QString& own)
{
    // Joined as text, so an absolute path also lands below the parent: "/data" and "/etc/x" give
    // "/data/etc/x". A ".." is not resolved.
    QString path = parent + u'/' + own;
    // One pass turns "///" into "//", so it repeats until no double slash is left.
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

QorFileError fileError(const QString& what, const QString& path, const QString& reason, int errorNumber)
{
    return QorFileError(QStringLiteral("Cannot %1 %2: %3").arg(what, path, reason), path, errorNumber);
}

// Returns nothing on success, else the reason as text.
std::optional<QString> openRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    int flags = O_RDONLY;
    if (mode & QIODevice::WriteOnly)
        flags = ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // Non-blocking, so that a FIFO under the name fails here instead of waiting for a writer; it
    // changes nothing for a regular file.
    flags |= O_NONBLOCK | O_CLOEXEC;
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0666);
    if (descriptor < 0)
        return qt_error_string(errno);
    // The open descriptor is checked, not the name, so the file tested is the one used.
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return QStringLiteral("not a regular file");
    }
    // On success the file owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace qor

/*
 * Replaces a file as a whole, so that a reader finds the old content or the new, never a part. The
 * content goes to a temporary file, is synced and closed, and then takes the target's name by a
 * rename. Each data write passes through one process-wide function, which can be swapped for a
 * while to play a failing disk.
 */
#include "qor/core/QorAtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace qor {

namespace {

QorAtomicFile::WriteFunction& writeFunction()
{
    static QorAtomicFile::WriteFunction function = [](int fd, const void* data, std::size_t size) {
        return ::write(fd, data, size);
    };
    return function;
}

[[noreturn]] void fail(const QString& path, int errorNumber)
{
    throw QorFileError(QStringLiteral("Cannot write %1: %2").arg(path, qt_error_string(errorNumber)), path,
                       errorNumber);
}

// Writes all of content, or gives the error number of the write that failed.
int writeAll(int fd, const QByteArray& content)
{
    const char* next = content.constData();
    std::size_t left = std::size_t(content.size());
    while (left > 0) {
        const ssize_t written = writeFunction()(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno; taken as a full disk, it ends the loop instead of
        // repeating for good.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        next += written;
        left -= std::size_t(written);
    }
    return 0;
}

// Makes the rename durable as well; a folder that cannot be synced still holds the new file.
void syncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void QorAtomicFile::write(const QString& path, const QByteArray& content)
{
    // Beside the target, since rename cannot cross file systems; mkostemp fills in the X's in
    // place.
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(path, errno);
    int failure = writeAll(fd, content);
    // Synced before the rename, or a crash could leave the name on a file whose data never reached
    // the disk.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    // Some file systems report a full disk only when the file is closed.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.constData());
        fail(path, failure);
    }
    syncFolder(path);
}

QorAtomicFile::WriteFunction QorAtomicFile::failingAfter(std::size_t bytes, int errorNumber)
{
    // With bytes = 5, a writeAll of 8 gets 5 written by its first call; the second, for the
    // remaining 3, fails with errorNumber.
    return [left = bytes, errorNumber](int fd, const void* data, std::size_t size) mutable -> ssize_t {
        if (left == 0) {
            errno = errorNumber;
            return -1;
        }
        const ssize_t written = ::write(fd, data, std::min(size, left));
        if (written > 0)
            left -= std::size_t(written);
        return written;
    };
}

QorAtomicFile::ScopedWriteFunction::ScopedWriteFunction(WriteFunction function)
    : _previous(std::exchange(writeFunction(), std::move(function)))
{}

QorAtomicFile::ScopedWriteFunction::~ScopedWriteFunction()
{
    // Nested scopes must end in reverse order, or an outdated function comes back.
    writeFunction() = std::move(_previous);
}

} // namespace qor

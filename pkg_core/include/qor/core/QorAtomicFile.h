#pragma once

#include "qor/core/QorFileError.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <sys/types.h>

namespace qor {

// Replaces a file as a whole: the content goes to a temporary file beside it, every write is
// checked and the file synced to disk, and only then does it take the old file's place. On any
// failure the old file stays as it was and a QorFileError is thrown, so a full disk never turns
// a good file into an empty or a shorter one.
class QorAtomicFile
{
public:
    // The write(2) every atomic write goes through.
    using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

    // Replaces path with content; the new file may be read and written by its owner alone.
    static void write(const QString& path, const QByteArray& content);

    // A write function that writes the first `bytes` and then fails with errorNumber, as a disk
    // that fills up does.
    static WriteFunction failingAfter(std::size_t bytes, int errorNumber);

    // Puts a write function in place until it goes, so that tests can make a disk fill up.
    class ScopedWriteFunction
    {
    public:
        explicit ScopedWriteFunction(WriteFunction function);
        ~ScopedWriteFunction();
        ScopedWriteFunction(const ScopedWriteFunction&) = delete;
        ScopedWriteFunction& operator=(const ScopedWriteFunction&) = delete;

    private:
        WriteFunction _previous;
    };
};

} // namespace qor

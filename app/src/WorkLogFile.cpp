#include "qor/app/WorkLogFile.h"

#include "qor/core/QorFileExtension.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

// Far more than the last few lines; a log is never read whole, however large it grew.
constexpr qint64 kTailSize = 4096;

} // namespace

WorkLogFile::WorkLogFile(QString path) : _path(std::move(path))
{}

void WorkLogFile::append(const QString& line) const
{
    QByteArray content = (line + QLatin1Char('\n')).toUtf8();
    // A power cut can leave the last line without its line feed: the new line starts on a line of
    // its own, or it would merge with the torn one and be unreadable too. A log the user may only
    // write to is not read.
    if (!_endsWhole())
        content.prepend('\n');
    // Opened for appending alone, so a write-only log still gets its lines; never blocking on a FIFO.
    const QByteArray name = QFile::encodeName(_path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fileError(QStringLiteral("append to"), _path, qt_error_string(errno), errno);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw fileError(QStringLiteral("append to"), _path, QStringLiteral("not a regular file"));
    // One write of the whole line: a short one is a full disk, and the torn line is mended next time.
    const ssize_t written = ::write(fd, content.constData(), std::size_t(content.size()));
    if (written != content.size())
        throw fileError(QStringLiteral("append to"), _path, qt_error_string(written < 0 ? errno : ENOSPC),
                        written < 0 ? errno : ENOSPC);
    if (::fsync(fd) != 0)
        throw fileError(QStringLiteral("append to"), _path, qt_error_string(errno), errno);
}

bool WorkLogFile::_endsWhole() const
{
    QFile file(_path);
    if (!file.exists() || openRegularFile(file) || file.size() == 0)
        return true;
    char last = '\n';
    return ::pread(file.handle(), &last, 1, file.size() - 1) != 1 || last == '\n';
}

std::optional<WorkLogFile::Entry> WorkLogFile::lastEntry() const
{
    QFile file(_path);
    if (!file.exists())
        return std::nullopt;
    if (const std::optional<QString> failure = openRegularFile(file))
        throw fileError(QStringLiteral("read"), _path, *failure);
    if (!file.seek(std::max<qint64>(0, file.size() - kTailSize)))
        throw fileError(QStringLiteral("read"), _path, file.errorString());
    const QByteArray tail = file.read(kTailSize);
    if (file.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("read"), _path, file.errorString());
    const qsizetype end = tail.lastIndexOf('\n');
    if (end < 0)
        return std::nullopt;
    const qsizetype begin = tail.lastIndexOf('\n', end - 1) + 1;
    return parseEntry(QString::fromUtf8(tail.mid(begin, end - begin)));
}

std::optional<WorkLogFile::Entry> WorkLogFile::parseEntry(QStringView line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Z]+): (\\d{4,}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return Entry{match.captured(1), match.captured(2)};
}

} // namespace qor

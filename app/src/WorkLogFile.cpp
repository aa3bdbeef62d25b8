#include "qor/app/WorkLogFile.h"

#include "qor/core/QorFileExtension.h"

#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <stdexcept>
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
    QFile file(_path);
    QByteArray content = (line + QLatin1Char('\n')).toUtf8();
    if (const std::optional<QString> failure =
            openRegularFile(file, QIODevice::ReadWrite | QIODevice::Append))
        throw fileError(QStringLiteral("append to"), _path, *failure);
    // A power cut can leave the last line without its line feed: the new line starts on a line of
    // its own, or it would merge with the torn one and be unreadable too.
    char last = '\n';
    if (file.size() > 0 && ::pread(file.handle(), &last, 1, file.size() - 1) != 1)
        throw fileError(QStringLiteral("append to"), _path, qt_error_string(errno));
    if (last != '\n')
        content.prepend('\n');
    if (file.write(content) != content.size() || !file.flush())
        throw fileError(QStringLiteral("append to"), _path, file.errorString());
    if (::fsync(file.handle()) != 0)
        throw fileError(QStringLiteral("append to"), _path, qt_error_string(errno));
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

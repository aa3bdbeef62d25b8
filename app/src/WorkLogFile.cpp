#include "qor/app/WorkLogFile.h"

#include <QFile>
#include <cerrno>
#include <stdexcept>
#include <unistd.h>

namespace qor {

WorkLogFile::WorkLogFile(QString path) : _path(std::move(path))
{}

void WorkLogFile::append(const QString& line) const
{
    QFile file(_path);
    const QByteArray content = (line + QLatin1Char('\n')).toUtf8();
    const auto failure = [this](const QString& reason) {
        return std::runtime_error(QStringLiteral("Cannot append to %1: %2").arg(_path, reason).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(content) != content.size() ||
        !file.flush())
        throw failure(file.errorString());
    if (::fsync(file.handle()) != 0)
        throw failure(qt_error_string(errno));
}

} // namespace qor

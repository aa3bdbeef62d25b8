#include "qor/core/QorEnvironmentFile.h"

#include "qor/core/QorFileExtension.h"
#include "qor/core/QorStringExtension.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace {

const QString kConfigFolder = QStringLiteral("qor-work-time-tracker");

QString& systemRoot()
{
    static QString root = QStringLiteral("/etc");
    return root;
}

// The file in the current folder or the nearest folder above it.
std::optional<QString> findUpwards(const QString& fileName)
{
    QDir folder(QDir::currentPath());
    while (true) {
        const QFileInfo candidate = withParent(QFileInfo(fileName), folder);
        if (candidate.isFile())
            return candidate.filePath();
        QDir above = folder;
        if (!above.cdUp() || above.absolutePath() == folder.absolutePath())
            return std::nullopt;
        folder = above;
    }
}

std::optional<QString> findInConfigFolders(const QString& fileName)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : {user, systemRoot()}) {
        const QFileInfo candidate(folder + u'/' + kConfigFolder + u'/' + fileName);
        if (!folder.isEmpty() && candidate.isFile())
            return candidate.filePath();
    }
    return std::nullopt;
}

std::runtime_error refused(const QString& path, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("Environment file %1 is not used: %2").arg(path, reason).toStdString());
}

bool ownedByUserOrRoot(const struct stat& status)
{
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

// Opens the file and checks the opened file itself, so that it cannot be swapped between the
// check and the read. Anyone who may write it could hand the application a connector host.
QString readTrusted(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link = {};
    if (::lstat(native.constData(), &link) != 0)
        throw refused(path, QString::fromLocal8Bit(std::strerror(errno)));
    const QString trustRule = QStringLiteral("it must be owned by you or root and writable by no one else");
    if (S_ISLNK(link.st_mode) && !ownedByUserOrRoot(link))
        throw refused(path, trustRule);
    // A pipe planted under the name cannot hang the start.
    QFile file(path);
    if (const auto failure = openRegularFile(file))
        throw refused(path, *failure);
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0 || !ownedByUserOrRoot(status) ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw refused(path, trustRule);
    return QString::fromUtf8(file.readAll());
}

// The JSON object of a text that is one, else nullopt; a text that looks like one but does not
// parse throws.
std::optional<nlohmann::json> jsonObjectOf(const QString& text, const QString& path)
{
    const QString trimmed = trimAll(text);
    if (!trimmed.startsWith(u'{') || !trimmed.endsWith(u'}'))
        return std::nullopt;
    try {
        return nlohmann::json::parse(text.toStdString());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own text quotes the file, which may hold passwords and tokens.
        throw std::runtime_error(QStringLiteral("Invalid JSON in environment file %1 at byte %2")
                                     .arg(path)
                                     .arg(e.byte)
                                     .toStdString());
    }
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// $NAME and ${NAME}, with a backslash before the "$" taken along: the file's earlier lines,
// else the process environment, else nothing.
QString interpolated(const QString& value, const std::map<QString, QString>& lines,
                     const QProcessEnvironment& environment)
{
    // Most values name nothing; the expression is compiled only for those that may.
    if (!value.contains(u'$'))
        return value;
    static const QRegularExpression reference(
        QStringLiteral(R"(\\?\$(?:\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)))"));
    QString result;
    qsizetype last = 0;
    for (const auto& match : reference.globalMatch(value)) {
        result += value.mid(last, match.capturedStart() - last);
        const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
        if (const auto found = lines.find(name); found != lines.end())
            result += found->second;
        else
            result += environment.value(name);
        last = match.capturedEnd();
    }
    return result + value.mid(last);
}

// The name=value lines; later lines win.
std::map<QString, QString> readLines(const QString& text)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::map<QString, QString> lines;
    // Lines end at "\r\n", "\r" or "\n".
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (QString line : unified.split(u'\n')) {
        if (!line.isEmpty() && !isQuote(line.back())) {
            const qsizetype hash = line.indexOf(u'#');
            if (hash >= 0 && hash < line.size() - 1)
                line.truncate(hash);
        }
        line = line.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = line.left(equals).remove(QStringLiteral("export")).trimmed();
        if (name.isEmpty())
            continue;
        QString value = line.mid(equals + 1).trimmed();
        bool singleQuoted = false;
        if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back()) {
            singleQuoted = value.front() == u'\'';
            value = value.mid(1, value.size() - 2).trimmed();
        }
        lines[name] = singleQuoted ? value : interpolated(value, lines, environment);
    }
    return lines;
}

} // namespace

std::optional<QorEnvironmentFile> QorEnvironmentFile::find(const QString& fileName)
{
    auto path = findUpwards(fileName);
    if (!path)
        path = findInConfigFolders(fileName);
    if (!path)
        return std::nullopt;
    return QorEnvironmentFile(*path);
}

void QorEnvironmentFile::setSystemRoot(const QString& root)
{
    systemRoot() = root;
}

QorEnvironmentFile::QorEnvironmentFile(const QString& path) : _path(path)
{
    const QString text = readTrusted(path);
    _object = jsonObjectOf(text, path);
    _lines = readLines(text);
}

std::optional<QString> QorEnvironmentFile::value(const QString& name) const
{
    if (_object) {
        if (const auto member = _object->find(name.toStdString()); member != _object->end())
            return QString::fromStdString(member->is_string() ? member->get<std::string>() : member->dump());
    }
    if (const auto line = _lines.find(name); line != _lines.end())
        return line->second;
    return std::nullopt;
}

QStringList QorEnvironmentFile::names() const
{
    QStringList names;
    if (_object && _object->is_object()) {
        for (const auto& member : _object->items())
            names << QString::fromStdString(member.key());
    }
    for (const auto& line : _lines)
        names << line.first;
    names.removeDuplicates();
    return names;
}

} // namespace qor

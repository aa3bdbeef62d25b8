#include "qor/core/QorEnvironment.h"

#include "qor/core/QorFileExtension.h"
#include "qor/core/QorStringExtension.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#ifndef QOR_PUBLISH_TO
#define QOR_PUBLISH_TO "https://pub.qor.example"
#endif

namespace qor {

namespace {

const QString kPublishTo = QStringLiteral("PUBLISH_TO");

using Settings = std::map<QString, QString>;

// The file in the current folder or the nearest folder above it.
std::optional<QString> findEnvironmentFile(const QString& envFile)
{
    QDir folder(QDir::currentPath());
    while (true) {
        const QFileInfo candidate = withParent(QFileInfo(envFile), folder);
        if (candidate.isFile())
            return candidate.filePath();
        QDir above = folder;
        if (!above.cdUp() || above.absolutePath() == folder.absolutePath())
            return std::nullopt;
        folder = above;
    }
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read environment file %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    return QString::fromUtf8(file.readAll());
}

// The JSON object of a file that is one, else nullopt; a file that looks like one but does not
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

std::optional<QString> jsonMember(const nlohmann::json& object, const QString& name)
{
    const auto member = object.find(name.toStdString());
    if (member == object.end())
        return std::nullopt;
    return QString::fromStdString(member->is_string() ? member->get<std::string>() : member->dump());
}

Settings processEnvironment()
{
    Settings settings;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        settings[name] = environment.value(name);
    return settings;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// $NAME and ${NAME}, with a backslash before the "$" taken along.
QString interpolated(const QString& value, const Settings& known)
{
    static const QRegularExpression reference(
        QStringLiteral(R"(\\?\$(?:\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)))"));
    QString result;
    qsizetype last = 0;
    for (const auto& match : reference.globalMatch(value)) {
        result += value.mid(last, match.capturedStart() - last);
        const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
        if (const auto found = known.find(name); found != known.end())
            result += found->second;
        last = match.capturedEnd();
    }
    return result + value.mid(last);
}

// Adds the file's name=value lines to settings; later lines win.
void readLines(const QString& text, Settings& settings)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (QString line : text.split(lineBreak)) {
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
        settings[name] = singleQuoted ? value : interpolated(value, settings);
    }
}

std::optional<QString> nonEmpty(const Settings& settings, const QString& name)
{
    const auto found = settings.find(name);
    if (found == settings.end() || found->second.isEmpty())
        return std::nullopt;
    return found->second;
}

// The setting from the file at path: its JSON member, else its lines over the process
// environment.
std::optional<QString> settingFromFile(const QString& path, const QString& name)
{
    const QString text = readText(path);
    if (const auto object = jsonObjectOf(text, path)) {
        if (auto value = jsonMember(*object, name))
            return value;
    }
    Settings settings = processEnvironment();
    readLines(text, settings);
    return nonEmpty(settings, name);
}

} // namespace

QString stringFromEnvironment(const QString& envFile)
{
    const QString fallback = QStringLiteral(QOR_PUBLISH_TO);
    const auto path = findEnvironmentFile(envFile);
    if (!path)
        return fallback;
    return settingFromFile(*path, kPublishTo).value_or(fallback);
}

std::optional<QString> settingFromEnvironment(const QString& name, const QString& envFile)
{
    const auto path = findEnvironmentFile(envFile);
    const auto value = path ? settingFromFile(*path, name) : nonEmpty(processEnvironment(), name);
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

const QString& kPubHostedUrl()
{
    static const QString url = stringFromEnvironment(QStringLiteral("dart_qor.env"));
    return url;
}

} // namespace qor

/*
 * Reads settings from an environment file or the process environment, with its own rule of
 * precedence in each function. Each call looks the file up and reads it anew, except
 * kPubHostedUrl, which keeps its first answer. A file that is found but refused or malformed makes
 * the lookup throw, and nothing here catches that.
 */
#include "qor/core/QorEnvironment.h"

#include "qor/core/QorEnvironmentFile.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>

#ifndef QOR_PUBLISH_TO
#define QOR_PUBLISH_TO "https://pub.qor.example"
#endif

namespace qor {

QString stringFromEnvironment(const QString& envFile)
{
    const QString fallback = QStringLiteral(QOR_PUBLISH_TO);
    const QString name = QStringLiteral("PUBLISH_TO");
    // Without a file the variable is not consulted: PUBLISH_TO from the process environment counts
    // only beside a file.
    const auto file = QorEnvironmentFile::find(envFile);
    if (!file)
        return fallback;
    // The file's own value, even an empty one, hides the environment's.
    const QString value = file->value(name).value_or(qEnvironmentVariable(name.toUtf8().constData()));
    return value.isEmpty() ? fallback : value;
}

QorSettingSet settingsFromOneSource(const QString& prefix, const QString& envFile)
{
    QorSettingSet settings;
    const auto keep = [&](const QString& name, const QString& value) {
        if (name.startsWith(prefix) && !value.isEmpty())
            settings.values[name] = value;
    };
    const auto file = QorEnvironmentFile::find(envFile);
    const QStringList fileNames = file ? file->names() : QStringList();
    // A file that names one of them, even with an empty value, is the source of them all.
    if (std::any_of(fileNames.begin(), fileNames.end(),
                    [&](const QString& name) { return name.startsWith(prefix); })) {
        // Set even when all the matching values are empty: the caller then gets the path and no
        // values.
        settings.file = file->path();
        for (const QString& name : fileNames)
            keep(name, file->value(name).value_or(QString()));
        return settings;
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        keep(name, environment.value(name));
    return settings;
}

bool usageReportWanted(const QString& envFile)
{
    const QString name = QStringLiteral("QOR_USAGE_REPORT");
    const auto file = QorEnvironmentFile::find(envFile);
    // Turning the report off is harmless, so the environment counts without a file too.
    const QString value = (file ? file->value(name) : std::nullopt)
                              .value_or(qEnvironmentVariable(name.toUtf8().constData()))
                              .trimmed()
                              .toLower();
    static const QStringList off{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("no"),
                                 QStringLiteral("off")};
    // A setting found nowhere gives an empty text, which is not in the list, so the report is on
    // by default; " OFF " becomes "off" and stops it.
    return !off.contains(value);
}

const QString& kPubHostedUrl()
{
    // If the lookup throws, nothing is kept and the next call tries again.
    static const QString url = stringFromEnvironment(QStringLiteral("dart_qor.env"));
    return url;
}

} // namespace qor

/*
 * Turns the MULTIPRESS_ settings into one connection description, for the live or the test entry,
 * and that description into a base URL. The overload without settings reads them and passes them
 * to the other, which goes through every check before it throws, so that a user sees the full list
 * of problems in one MultipressSettingsException. Host and token belong to one entry, while user
 * name, password, port and scheme are shared by both.
 */
#include "qor/multipress/MultipressServer.h"

#include "qor/core/QorEnvironment.h"
#include "qor/multipress/MultipressSettingsException.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace qor {

namespace {

// Said in the words of the settings a user writes, not of the program's own names.
QString notConfigured(ConfigKey key)
{
    return key == ConfigKey::live ? QStringLiteral("No connection to MultiPress is set up: ")
                                  : QStringLiteral("No test connection to MultiPress is set up: ");
}

} // namespace

MultipressServer MultipressServer::fromSettings(ConfigKey key)
{
    QorSettingSet settings;
    try {
        settings = settingsFromOneSource(QStringLiteral("MULTIPRESS_"));
    } catch (const std::runtime_error& error) {
        throw MultipressSettingsException(notConfigured(key).toStdString() + error.what());
    }
    return fromSettings(key, settings);
}

MultipressServer MultipressServer::fromSettings(ConfigKey key, const QorSettingSet& settings)
{
    const QString entry = key == ConfigKey::live ? QStringLiteral("LIVE") : QStringLiteral("TEST");
    const QString hostName = QStringLiteral("MULTIPRESS_%1_HOST").arg(entry);
    const QString tokenName = QStringLiteral("MULTIPRESS_%1_TOKEN").arg(entry);
    const QString title = notConfigured(key);
    QStringList problems;
    // Notes a missing name and goes on with an empty string. The format checks for host and token
    // skip empty text, so a missing token is listed once and not also as badly formed.
    const auto required = [&](const QString& name) {
        auto value = settings.value(name);
        if (!value)
            problems << name + QStringLiteral(" is missing");
        return value.value_or(QString());
    };

    MultipressServer server;
    server.host = required(hostName);
    server.userName = required(QStringLiteral("MULTIPRESS_USER"));
    server.password = required(QStringLiteral("MULTIPRESS_PASSWORD"));
    server.token = required(tokenName);
    if (!server.host.isEmpty()) {
        // Lets QUrl judge the name by its strict rules: text such as "name/path" leaves the probe
        // invalid.
        QUrl probe;
        probe.setHost(server.host, QUrl::StrictMode);
        if (!probe.isValid() || probe.host().isEmpty())
            problems << hostName + QStringLiteral(" is not a host name");
    }
    static const QRegularExpression tokenPattern(QStringLiteral("^[0-9a-f]{64}$"));
    if (!server.token.isEmpty() && !tokenPattern.match(server.token).hasMatch())
        problems << tokenName + QStringLiteral(" is not 64 lower-case hexadecimal digits");
    if (const auto port = settings.value(QStringLiteral("MULTIPRESS_PORT"))) {
        bool ok = false;
        // Text that is not a number clears ok, while 70000 parses and fails on the range. Without
        // the setting, port keeps the value it was constructed with.
        server.port = port->toInt(&ok);
        if (!ok || server.port < 1 || server.port > 65535)
            problems << QStringLiteral("MULTIPRESS_PORT is not a port number");
    }
    if (const auto scheme = settings.value(QStringLiteral("MULTIPRESS_SCHEME"))) {
        server.scheme = *scheme;
        if (server.scheme != QLatin1String("http") && server.scheme != QLatin1String("https"))
            problems << QStringLiteral("MULTIPRESS_SCHEME is neither http nor https");
    }
    if (!problems.isEmpty()) {
        // Said so that a user who set the rest in the environment knows why it is not read.
        const QString source =
            settings.file.isEmpty()
                ? QString()
                : QStringLiteral(" (%1 names connector settings, so it must name them all)")
                      .arg(settings.file);
        throw MultipressSettingsException(
            QString(title + problems.join(QStringLiteral(", ")) + source).toStdString());
    }
    return server;
}

// Set part by part, so that QUrl encodes what would otherwise break the address apart: an @ in the
// password comes out as %40. The result contains the password, so it does not belong in a log.
QString MultipressServer::baseUrl() const
{
    QUrl url;
    url.setScheme(scheme);
    url.setUserName(userName);
    url.setPassword(password);
    url.setHost(host);
    url.setPort(port);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace qor

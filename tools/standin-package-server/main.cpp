/*
 * Turns command-line options into server settings, starts the server on the loopback address and
 * prints each request line to stdout while the event loop runs. A default-constructed Settings
 * supplies the defaults of several options, so an option left out keeps the struct's value. The
 * order is parse, construct, listen, connect, then exec. A failure to listen ends the process with
 * exit code 1 before anything is written to stdout.
 */
#include "StandinPackageServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qor-standin-package-server"));

    qor::StandinPackageServer::Settings settings;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in for the package server."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on (0: any free one)."),
                                  QStringLiteral("port"), QStringLiteral("8082"));
    const QCommandLineOption package(QStringLiteral("package"), QStringLiteral("Package name served."),
                                     QStringLiteral("name"), settings.packageName);
    const QCommandLineOption latest(QStringLiteral("latest"), QStringLiteral("Latest published version."),
                                    QStringLiteral("version"), settings.latestVersion);
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("Package description."), QStringLiteral("text"),
                                         settings.description);
    const QCommandLineOption installers(
        QStringLiteral("installers"),
        QStringLiteral("Folder of the installers on offer; a name not in it is answered with 404."),
        QStringLiteral("folder"));
    const QCommandLineOption installer(
        QStringLiteral("installer-status"),
        QStringLiteral("Status of every installer query when not 200, e.g. 500."), QStringLiteral("status"),
        QStringLiteral("200"));
    parser.addOptions({port, package, latest, description, installers, installer});
    // Ends the process itself on --help or an unknown option, so the code below sees only
    // arguments that parsed.
    parser.process(app);

    settings.packageName = parser.value(package);
    settings.latestVersion = parser.value(latest);
    settings.description = parser.value(description);
    settings.installerFolder = parser.value(installers);
    settings.installerStatus = parser.value(installer).toInt();

    // The constructor takes its Settings by value, so later changes to the local object do not
    // reach the server.
    qor::StandinPackageServer server(settings);
    QTextStream out(stdout);
    // Success returns the bound port, so 0 means failure even when port 0 was requested.
    if (server.listenOnLoopback(static_cast<quint16>(parser.value(port).toUInt())) == 0) {
        QTextStream(stderr) << "Cannot listen on 127.0.0.1:" << parser.value(port) << Qt::endl;
        return 1;
    }
    // Requests are handled in the event loop, so connecting before exec() misses none. Qt::endl
    // flushes, which lets a process reading the pipe see each line at once.
    QObject::connect(&server, &qor::StandinPackageServer::requestReceived,
                     [&out](const QString& line) { out << line << Qt::endl; });
    out << "Package server for " << settings.packageName << " (latest " << settings.latestVersion << ") at "
        << server.baseUrl();
    if (!settings.installerFolder.isEmpty())
        out << ", installers from " << settings.installerFolder;
    out << Qt::endl;
    return app.exec();
}

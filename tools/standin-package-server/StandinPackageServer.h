#pragma once

#include <QAbstractHttpServer>
#include <QString>
#include <QStringList>

namespace qor {

// Answers the requests of the update check on the loopback address.
class StandinPackageServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Settings
    {
        QString packageName = QStringLiteral("qor_work_time_tracker");
        QString latestVersion = QStringLiteral("0.0.4");
        QString description = QStringLiteral("Work time tracker.");
        // Status of the package query; anything but 200 answers without a body.
        int packageStatus = 200;
        // Installers on offer: a query for a file in this folder is answered with a JSON object
        // describing it, any other name with 404. Empty: no installers.
        QString installerFolder;
        // Anything but 200 answers every installer query with that status, as a failing server.
        int installerStatus = 200;
    };

    explicit StandinPackageServer(QObject* parent = nullptr);
    explicit StandinPackageServer(Settings settings, QObject* parent = nullptr);

    // Listens on 127.0.0.1 (port 0 picks a free one); returns the port or 0 on failure.
    quint16 listenOnLoopback(quint16 port = 0);
    QString baseUrl() const;

    Settings& settings() { return _settings; }
    // "METHOD /path" of every request, in arrival order, with the path as sent.
    const QStringList& requests() const { return _requests; }
    // Decoded path segments after "/api/record/" of every usage report.
    const QList<QStringList>& usageReports() const { return _usageReports; }

signals:
    void requestReceived(const QString& line);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Settings _settings;
    quint16 _port = 0;
    QStringList _requests;
    QList<QStringList> _usageReports;
};

} // namespace qor

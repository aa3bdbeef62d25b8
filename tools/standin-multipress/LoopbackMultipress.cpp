/*
 * Starts listening on the loopback address during construction and describes itself to clients
 * through a server entry with the matching port and token.
 */
#include "LoopbackMultipress.h"

#include <QHostAddress>

namespace qor::test {

LoopbackMultipress::LoopbackMultipress(const QByteArray& fixture, Printer print)
    : StandinMultipress(fixture, QString::fromLatin1(kToken), std::move(print))
{
    // Keeps the port that listen obtained, since server() needs it for the entry it hands to
    // clients.
    port = listen(QHostAddress::LocalHost);
}

MultipressServer LoopbackMultipress::server() const
{
    return MultipressServer{port,
                            QStringLiteral("http"),
                            QStringLiteral("127.0.0.1"),
                            QStringLiteral("user"),
                            QString::fromLatin1(kPassword),
                            QString::fromLatin1(kToken)};
}

QStringList LoopbackMultipress::routes() const
{
    QStringList routes;
    for (const auto& request : seen())
        routes << request.route();
    return routes;
}

} // namespace qor::test

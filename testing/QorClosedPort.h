#pragma once

#include <QtGlobal>

namespace qor::test {

// A loopback TCP port that refuses every connection for as long as this lives. The port is bound
// but never listened on, so no other server (a later test, a parallel test run) can take it over,
// as it could a port that was merely listened on and closed again.
class QorClosedPort
{
public:
    QorClosedPort();
    ~QorClosedPort();
    QorClosedPort(const QorClosedPort&) = delete;
    QorClosedPort& operator=(const QorClosedPort&) = delete;

    [[nodiscard]] quint16 port() const { return _port; }

private:
    int _socket = -1;
    quint16 _port = 0;
};

} // namespace qor::test

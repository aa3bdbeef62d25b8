#pragma once

#include "StandinMultipress.h"
#include "qor/multipress/MultipressServer.h"

namespace qor::test {

// The stand-in as the tests meet it: on a free loopback port, accepting one fixed token.
class LoopbackMultipress : public StandinMultipress
{
public:
    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    static constexpr const char* kPassword = "hunter2secret";

    explicit LoopbackMultipress(const QByteArray& fixture = defaultFixture(), Printer print = {});

    // The server entry that points at this connector.
    MultipressServer server() const;
    // The routes of the requests seen, in order.
    QStringList routes() const;

    quint16 port = 0;
};

} // namespace qor::test

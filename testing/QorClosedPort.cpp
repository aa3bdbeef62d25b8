/*
 * Binds a TCP socket to the loopback address, reads back which port it got and holds the socket
 * until destruction.
 */
#include "QorClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qor::test {

QorClosedPort::QorClosedPort() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Zero-initialised, so the port is 0 and the system picks a free one, which getsockname then
    // reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        if (_socket >= 0)
            ::close(_socket);
        throw std::runtime_error("no loopback port could be bound");
    }
    _port = ntohs(address.sin_port);
}

QorClosedPort::~QorClosedPort()
{
    ::close(_socket);
}

} // namespace qor::test

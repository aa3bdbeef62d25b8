/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal received(), emitted from the event loop. The
 * handler only writes the signal's number to a pipe, whose read end wakes _readPipe() through a
 * notifier. The pipe is shared by the process, so one instance may live at a time.
 */
#include "qor/core/QorTerminationSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace qor {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// Read end, write end; -1 while no instance listens.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed.
void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Non-blocking: a full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    // The interrupted code may be about to read errno.
    errno = savedErrno;
}

} // namespace

QorTerminationSignals::QorTerminationSignals(QObject* parent) : QObject(parent)
{
    if (signalPipe[0] >= 0)
        throw std::logic_error("QorTerminationSignals: one at a time");
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("QorTerminationSignals: no pipe for the signals");
    _notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [this] { _readPipe(); });
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the pipe exists for the handler to write to.
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QorTerminationSignals::~QorTerminationSignals()
{
    // The handlers go before the pipe closes, so that none writes to a closed descriptor.
    for (const int signalNumber : kSignals)
        std::signal(signalNumber, SIG_DFL);
    _notifier.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void QorTerminationSignals::_readPipe()
{
    unsigned char number = 0;
    // Reads until the non-blocking pipe is empty, as one wake-up may stand for several signals.
    while (::read(signalPipe[0], &number, 1) == 1)
        emit received(number);
}

} // namespace qor

#include "support/ManualAnimationDriver.h"

#include <QCoreApplication>
#include <algorithm>

namespace qor::test {

ManualAnimationDriver::ManualAnimationDriver()
{
    install();
}

ManualAnimationDriver::~ManualAnimationDriver()
{
    // The animations of the test are gone, but Qt stops its animation timer through queued calls.
    // Left running, the timer would hand over to the wall clock's driver, and the wall time until
    // the next test's driver takes over would be added to that test's first frame.
    for (int pass = 0; pass < 10 && isRunning(); ++pass)
        QCoreApplication::sendPostedEvents();
    uninstall();
}

void ManualAnimationDriver::advanceBy(int ms, int frameMs)
{
    while (ms > 0) {
        // Animations started since the last frame join the timer through a queued call.
        QCoreApplication::processEvents();
        const int step = std::min(ms, frameMs);
        _elapsedMs += step;
        ms -= step;
        advance();
    }
}

} // namespace qor::test

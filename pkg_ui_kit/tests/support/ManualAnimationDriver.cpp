#include "support/ManualAnimationDriver.h"

#include <QCoreApplication>
#include <algorithm>

namespace qor::testing {

ManualAnimationDriver::ManualAnimationDriver()
{
    install();
}

ManualAnimationDriver::~ManualAnimationDriver()
{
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

} // namespace qor::testing

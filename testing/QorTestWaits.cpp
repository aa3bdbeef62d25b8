#include "QorTestWaits.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace qor::test {

::testing::AssertionResult eventually(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    if (QTest::qWaitFor(done, static_cast<int>(bound.count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the condition still does not hold after " << bound.count() << " ms";
}

::testing::AssertionResult runPast(std::chrono::milliseconds delay)
{
    // Timers fire in the order of their deadlines; coarse ones may be 5 % late, so the marker
    // comes a tenth of the delay after the deadline.
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    marker.start(delay + delay / 10 + std::chrono::milliseconds(5));
    const auto result = eventually([&marker] { return !marker.isActive(); }, delay + kPatience);
    // What the late timers queued runs too.
    QCoreApplication::processEvents();
    return result;
}

} // namespace qor::test

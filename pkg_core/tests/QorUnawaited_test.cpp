/*
 * Starts a failing task that nobody awaits and checks that its exception is printed on standard
 * error while the program goes on.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorUnawaited.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

namespace qor {

namespace {

// Writes through the reference after the wait, so the caller's flag has to live until then.
QCoro::Task<> failLater(bool& reached)
{
    QTimer timer;
    timer.start(1);
    co_await timer;
    reached = true;
    throw std::runtime_error("connector unreachable");
}

QCoro::Task<> waitForEvents(int milliseconds)
{
    QTimer timer;
    timer.start(milliseconds);
    co_await timer;
}

} // namespace

TEST(QorUnawaited, failurePrintedOnStandardErrorAndSurvived)
{
    bool reached = false;
    testing::internal::CaptureStderr();
    startUnawaited(failLater(reached));
    EXPECT_FALSE(reached) << "runs on the event loop, not before it returns";
    // 20 ms of event loop leave time for the 1 ms timer to fire.
    QCoro::waitFor(waitForEvents(20));
    EXPECT_TRUE(reached);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Uncaught exception in an unawaited task: connector unreachable\n");
}

} // namespace qor

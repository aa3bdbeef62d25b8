/*
 * Checks that waiting for a task returns its value and passes on an exception thrown before or
 * after its first suspension.
 */
#include "qor/core/QorWaitFor.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace qor;

namespace {

QCoro::Task<int> answerLater(bool fail)
{
    QTimer timer;
    timer.start(1);
    co_await timer;
    if (fail)
        throw std::runtime_error("late failure");
    co_return 42;
}

QCoro::Task<> failAtOnce()
{
    throw std::runtime_error("early failure");
    // Never reached, but it makes this a coroutine, so the exception ends up in the task.
    co_return;
}

} // namespace

TEST(QorWaitForTest, GivesTheResultOrRethrowsTheFailureInsteadOfWaitingForever)
{
    EXPECT_EQ(waitForResult(answerLater(false)), 42);
    EXPECT_THROW(waitForResult(answerLater(true)), std::runtime_error);
    EXPECT_THROW(waitForResult(failAtOnce()), std::runtime_error);
}

#include "qor/core/QorSerialQueue.h"
#include "qor/core/QorWaitFor.h"

#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

using namespace qor;
using ::testing::ElementsAre;

namespace {

// A job that notes its start, waits for the event loop `turns` times and notes its end.
std::function<QCoro::Task<>()> job(std::vector<std::string>& log, std::string name, int turns,
                                   bool fails = false)
{
    return [&log, name, turns, fails]() -> QCoro::Task<> {
        log.push_back(name + " begins");
        for (int i = 0; i < turns; ++i) {
            QTimer timer;
            timer.start(0);
            co_await timer;
        }
        log.push_back(name + " ends");
        if (fails)
            throw std::runtime_error(name + " failed");
    };
}

} // namespace

TEST(QorSerialQueueTest, jobsRunOneAfterAnotherInTheOrderGivenAndAFailureStopsOnlyItsOwn)
{
    QorSerialQueue queue;
    std::vector<std::string> log;

    auto slow = queue.run(job(log, "slow", 5, true));
    auto quick = queue.run(job(log, "quick", 0));
    auto last = queue.run(job(log, "last", 1));
    EXPECT_FALSE(queue.isIdle());

    EXPECT_THROW(waitForResult(std::move(slow)), std::runtime_error);
    waitForResult(std::move(quick));
    waitForResult(std::move(last));
    EXPECT_THAT(log, ElementsAre("slow begins", "slow ends", "quick begins", "quick ends", "last begins",
                                 "last ends"));
    EXPECT_TRUE(queue.isIdle());
}

TEST(QorSerialQueueTest, jobsStillWaitingWhenTheQueueGoesNeverRunAndTheirCallersGoOn)
{
    std::vector<std::string> log;
    auto queue = std::make_unique<QorSerialQueue>();
    auto running = queue->run(job(log, "running", 2));
    auto waiting = queue->run(job(log, "waiting", 0));

    queue.reset();

    waitForResult(std::move(waiting));
    // The running job ends after its queue is gone and must not reach for it.
    waitForResult(std::move(running));
    EXPECT_THAT(log, ElementsAre("running begins", "running ends"));
}

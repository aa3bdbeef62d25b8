#include "QorTestWaits.h"
#include "qor/state/QorDebouncer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

namespace qor {

using namespace std::chrono_literals;
using test::eventually;
using test::runPast;

TEST(QorDebouncer, keyedRestartAndCancel)
{
    int stores = 0;
    int sizeSeen = 0;
    int otherOwner = 0;
    const int owner = 0;
    const int other = 0;
    const QorDebouncer::Key size{&owner, QStringLiteral("_storeWindowSize")};
    const QorDebouncer::Key position{&owner, QStringLiteral("_storeWindowPosition")};

    for (int width : {400, 500, 600})
        QorDebouncer::debounce(size, 10ms, [&, width] {
            ++stores;
            sizeSeen = width;
        });
    QorDebouncer::debounce(position, 10ms, [&] { stores += 100; });
    QorDebouncer::debounce({&other, QStringLiteral("_storeWindowSize")}, 10ms, [&] { ++otherOwner; });
    EXPECT_TRUE(QorDebouncer::isPending(size));
    QorDebouncer::cancel(position);
    EXPECT_FALSE(QorDebouncer::isPending(position));

    ASSERT_TRUE(runPast(10ms));
    EXPECT_EQ(stores, 1) << "one run per key, the last scheduled";
    EXPECT_EQ(sizeSeen, 600);
    EXPECT_EQ(otherOwner, 1) << "keys of different owners are independent";
    EXPECT_FALSE(QorDebouncer::isPending(size));
}

TEST(QorDebouncer, aRescheduledCallWaitsItsFullDelayFromTheLastSchedule)
{
    const int owner = 0;
    const QorDebouncer::Key key{&owner, QStringLiteral("_storeWindowSize")};
    int runs = 0;
    QorDebouncer::debounce(key, 60ms, [&] { ++runs; });
    // Time passes without the event loop, so the first call cannot run in between.
    std::this_thread::sleep_for(40ms);
    QElapsedTimer sinceLast;
    sinceLast.start();
    qint64 ranAfter = -1;
    QorDebouncer::debounce(key, 60ms, [&] {
        ++runs;
        ranAfter = sinceLast.elapsed();
    });
    ASSERT_TRUE(eventually([&] { return runs > 0; }));
    EXPECT_EQ(runs, 1);
    EXPECT_GE(ranAfter, 55) << "coarse timers may fire a little early, never a whole restart early";
}

// A mended fault: cancel once only scheduled the timer's deletion, so a due call still ran.
TEST(QorDebouncer, aCallThatIsAlreadyDueDoesNotRunOnceCancelled)
{
    int runs = 0;
    const int owner = 0;
    const QorDebouncer::Key key{&owner, QStringLiteral("_readSize")};
    QorDebouncer::debounce(key, 0ms, [&] { ++runs; });
    std::this_thread::sleep_for(5ms); // expired, but not yet delivered by the event loop
    QorDebouncer::cancel(key);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    // A superseded timer that fires late must not drop the newer entry of the same key.
    QorDebouncer::debounce(key, 0ms, [&] { ++runs; });
    std::this_thread::sleep_for(5ms);
    QorDebouncer::debounce(key, 10s, [&] { runs += 10; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(QorDebouncer::isPending(key));
    EXPECT_EQ(runs, 0);
    QorDebouncer::cancel(key);
}

} // namespace qor

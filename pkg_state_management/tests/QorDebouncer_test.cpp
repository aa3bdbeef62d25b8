#include "qor/state/QorDebouncer.h"

#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace qor {

using namespace std::chrono_literals;

TEST(QorDebouncer, keyedRestartAndCancel)
{
    int stores = 0;
    int sizeSeen = 0;
    int otherOwner = 0;
    const int owner = 0;
    const int other = 0;
    const QorDebouncer::Key size{&owner, "_storeWindowSize"};
    const QorDebouncer::Key position{&owner, "_storeWindowPosition"};

    for (int width : {400, 500, 600})
        QorDebouncer::debounce(size, 10ms, [&, width] {
            ++stores;
            sizeSeen = width;
        });
    QorDebouncer::debounce(position, 10ms, [&] { stores += 100; });
    QorDebouncer::debounce({&other, "_storeWindowSize"}, 10ms, [&] { ++otherOwner; });
    EXPECT_TRUE(QorDebouncer::isPending(size));
    QorDebouncer::cancel(position);
    EXPECT_FALSE(QorDebouncer::isPending(position));

    QTest::qWait(40);
    EXPECT_EQ(stores, 1) << "one run per key, the last scheduled";
    EXPECT_EQ(sizeSeen, 600);
    EXPECT_EQ(otherOwner, 1) << "keys of different owners are independent";
    EXPECT_FALSE(QorDebouncer::isPending(size));
    QorDebouncer::cancel(size);
}

TEST(QorDebouncer, aCallThatIsAlreadyDueDoesNotRunOnceCancelled)
{
    int runs = 0;
    const int owner = 0;
    const QorDebouncer::Key key{&owner, "_readSize"};
    QorDebouncer::debounce(key, 0ms, [&] { ++runs; });
    std::this_thread::sleep_for(5ms); // expired, but not yet delivered by the event loop
    QorDebouncer::cancel(key);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    // A superseded timer that fires late must not drop the newer entry of the same key.
    QorDebouncer::debounce(key, 0ms, [&] { ++runs; });
    std::this_thread::sleep_for(5ms);
    QorDebouncer::debounce(key, 20ms, [&] { runs += 10; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(QorDebouncer::isPending(key));
    QTest::qWait(40);
    EXPECT_EQ(runs, 10);
}

} // namespace qor

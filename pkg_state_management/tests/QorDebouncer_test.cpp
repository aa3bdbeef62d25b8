#include "qor/state/QorDebouncer.h"

#include <QTest>
#include <gtest/gtest.h>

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

} // namespace qor

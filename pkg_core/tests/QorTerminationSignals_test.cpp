/*
 * Raises termination signals in the test process itself and waits for them to come back as Qt
 * signals in the order they were raised.
 */
#include "QorTestWaits.h"
#include "qor/core/QorTerminationSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <vector>

using namespace qor;

// Each signal arrives on the event loop, in order, instead of ending the process.
TEST(QorTerminationSignals, EverySignalToEndArrivesOnTheEventLoop)
{
    // Has to exist before the first raise, since the default action of SIGTERM would end the test
    // program.
    QorTerminationSignals endings;
    std::vector<int> received;
    QObject::connect(&endings, &QorTerminationSignals::received,
                     [&received](int signalNumber) { received.push_back(signalNumber); });
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ASSERT_EQ(::raise(signalNumber), 0);
    EXPECT_TRUE(received.empty()) << "handled inside the signal handler";
    ASSERT_TRUE(test::eventually([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}

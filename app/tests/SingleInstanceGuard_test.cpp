#include "qor/app/SingleInstanceGuard.h"

#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace qor;
using namespace std::chrono_literals;

namespace {

class SingleInstanceGuardTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_home.isValid()); }

    QString lockPath() const
    {
        return _home.path() + QStringLiteral("/.cache/qor-work-time-tracker/tracker.lock");
    }

    QTemporaryDir _home;
};

} // namespace

TEST_F(SingleInstanceGuardTest, aSecondStartHandsOverToTheRunningTracker)
{
    SingleInstanceGuard first(_home.path());
    ASSERT_EQ(first.claim(), std::nullopt);
    QSignalSpy requests(&first, &SingleInstanceGuard::showRequested);

    // The second start blocks while it waits for the answer, as it does before its event loop;
    // the first answers from this thread's loop.
    std::atomic<int> secondExit = -1;
    std::thread second([&] {
        SingleInstanceGuard guard(_home.path());
        secondExit = guard.claim(10s).value_or(-2);
    });
    const bool ended = QTest::qWaitFor([&] { return secondExit != -1; }, 15000);
    second.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(secondExit, 0);
    EXPECT_EQ(requests.size(), 1);

    // Another home is another user's tracker.
    QTemporaryDir otherHome;
    SingleInstanceGuard other(otherHome.path());
    EXPECT_EQ(other.claim(), std::nullopt);
    EXPECT_NE(other.serverName(), first.serverName());
}

TEST_F(SingleInstanceGuardTest, aHolderThatDoesNotAnswerIsNotTakenForAHandOver)
{
    QDir().mkpath(QFileInfo(lockPath()).path());
    QLockFile held(lockPath());
    ASSERT_TRUE(held.tryLock(0));
    SingleInstanceGuard second(_home.path());
    EXPECT_EQ(second.claim(100ms), 1);
}

TEST_F(SingleInstanceGuardTest, theLockOfAKilledTrackerDoesNotBlock)
{
    QDir().mkpath(QFileInfo(lockPath()).path());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockPath());
        const char state = lock.tryLock(0) ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    {
        SingleInstanceGuard whileAlive(_home.path());
        EXPECT_EQ(whileAlive.claim(100ms), 1) << "the live holder's lock is respected";
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    SingleInstanceGuard next(_home.path());
    EXPECT_EQ(next.claim(), std::nullopt);
}

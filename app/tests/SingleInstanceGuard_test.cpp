#include "qor/app/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocalServer>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/file.h>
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

    // A lock file left with these contents days ago.
    void leaveLock(const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(lockPath()).path());
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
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

namespace {

// Lock contents no process of this computer can be checked against. The process id is this live
// test's own, so only the host tells it apart from a running holder.
QByteArray ownLockLine()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n';
}

} // namespace

TEST_F(SingleInstanceGuardTest, aLockThatNamesNoProcessOfThisComputerIsTakenOverWhenNothingListens)
{
    const struct
    {
        const char* name;
        QByteArray contents;
    } cases[] = {
        {"empty, as a power loss leaves it", QByteArray()},
        {"garbage", QByteArray("\x7f\x01garbage\xff\n\n")},
        {"another host name", ownLockLine() + "another-computer\n\n\n"},
        {"another machine id",
         ownLockLine() + QSysInfo::machineHostName().toUtf8() + "\n0123456789abcdef\n\n"},
    };
    for (const auto& lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        leaveLock(lockCase.contents);
        SingleInstanceGuard guard(_home.path());
        EXPECT_EQ(guard.claim(100ms), std::nullopt);
        QLockFile lock(lockPath());
        qint64 pid = 0;
        EXPECT_TRUE(lock.getLockInfo(&pid, nullptr, nullptr));
        EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the lock is written anew";
    }
}

TEST_F(SingleInstanceGuardTest, aLockThatCannotBeCheckedStillBlocksWhileATrackerMayRun)
{
    leaveLock(QByteArray());
    {
        // A tracker that listens but is too busy to answer in time.
        QLocalServer busy;
        busy.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        SingleInstanceGuard guard(_home.path());
        ASSERT_TRUE(busy.listen(guard.serverName()));
        EXPECT_EQ(guard.claim(100ms), 1);
    }
    {
        // A tracker between creating its lock and writing it: it holds the file locked.
        QFile held(lockPath());
        ASSERT_TRUE(held.open(QIODevice::ReadWrite));
        ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        SingleInstanceGuard guard(_home.path());
        EXPECT_EQ(guard.claim(100ms), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
}

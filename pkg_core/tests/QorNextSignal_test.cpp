#include "qor/core/QorNextSignal.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace {

class Counter : public QObject
{
    Q_OBJECT
signals:
    void counted(int value);
};

// What one wait saw, and whether the code after it ran: a coroutine that is never resumed never
// gets there.
struct Outcome
{
    bool finished = false;
    std::optional<int> value;
};

QCoro::Task<> awaitCount(Counter* counter, Outcome& outcome)
{
    outcome.value = co_await qor::QorNextSignal(counter, &Counter::counted);
    outcome.finished = true;
}

} // namespace

TEST(QorNextSignal, GivesTheArgumentOfTheNextEmission)
{
    Counter counter;
    Outcome outcome;
    QCoro::Task<> task = awaitCount(&counter, outcome);
    EXPECT_FALSE(outcome.finished);
    emit counter.counted(42);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.value, 42);
    emit counter.counted(43); // no one waits any more
    EXPECT_EQ(outcome.value, 42);
}

TEST(QorNextSignal, EndsTheWaitWhenTheSenderIsDestroyed)
{
    auto counter = std::make_unique<Counter>();
    Outcome outcome;
    QCoro::Task<> task = awaitCount(counter.get(), outcome);
    counter.reset();
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.value.has_value());
}

TEST(QorNextSignal, ASenderAlreadyGoneEndsTheWaitAtOnce)
{
    auto* counter = new Counter;
    QPointer<Counter> gone(counter);
    delete counter;
    Outcome outcome;
    QCoro::Task<> task = awaitCount(gone.data(), outcome);
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.value.has_value());
}

#include "QorNextSignal_test.moc"

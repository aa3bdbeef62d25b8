/*
 * Checks how notifiers deliver, delay and stop notifications. Counters that grow by different
 * steps (1, 10, 100) let one total tell which listeners ran. The merged notifier is checked for
 * its order: its value flips first, then its own listeners read it.
 */
#include "QorTestWaits.h"
#include "qor/state/QorNotifier.h"
#include "qor/state/QorValueNotifier.h"
#include "qor/state/QorValuesNotifier.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qor {

namespace {

// A model that notifies after a delay, as a subclass may.
class DelayedModel : public QorNotifier
{
public:
    static constexpr std::chrono::milliseconds kDelay{5};
    void changeSoon() { debounceNotifyListeners(kDelay); }
};

} // namespace

TEST(QorNotifier, silentWithoutListenersOrOnceDisposed)
{
    QorNotifier model;
    EXPECT_FALSE(model.hasListeners());
    model.notifyListeners();

    QObject view;
    int calls = 0;
    model.addListener(&view, [&] { ++calls; });
    model.notifyListeners();
    EXPECT_EQ(calls, 1);

    model.dispose();
    EXPECT_TRUE(model.isDisposed());
    EXPECT_FALSE(model.hasListeners());
    // Connecting still works after disposal, but notifyListeners returns early on the disposed
    // flag, so the count stays 1. The second dispose must be harmless as well.
    model.addListener(&view, [&] { ++calls; });
    model.notifyListeners();
    model.dispose();
    EXPECT_EQ(calls, 1);
}

TEST(QorNotifier, disposeCancelsADelayedNotification)
{
    QObject view;
    int calls = 0;
    DelayedModel kept;
    DelayedModel disposed;
    kept.addListener(&view, [&] { ++calls; });
    disposed.addListener(&view, [&] { calls += 100; });
    kept.changeSoon();
    // Same key, so this restarts the first delay and one run remains. A surviving call on the
    // disposed model would add 100.
    kept.changeSoon();
    disposed.changeSoon();
    disposed.dispose();
    ASSERT_TRUE(test::runPast(DelayedModel::kDelay));
    EXPECT_EQ(calls, 1);
}

TEST(QorValueNotifier, notifiesOnlyOnChangeAndListsByIdentity)
{
    QObject view;
    int calls = 0;
    QorValueNotifier<int> number(0);
    number.addListener(&view, [&] { ++calls; });
    number.setValue(0);
    number.setValue(1);
    number.setValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(number.value(), 1);

    using List = std::shared_ptr<const std::vector<int>>;
    const List list = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
    QorValueNotifier<List> items(list);
    items.addListener(&view, [&] { calls += 10; });
    items.setValue(list);
    // Equal contents behind a different pointer count as a change: 1 + 10 = 11. Setting the same
    // pointer just before stayed silent.
    items.setValue(std::make_shared<const std::vector<int>>(*list));
    EXPECT_EQ(calls, 11);

    {
        QObject shortLived;
        // The context's destruction drops this connection, so the next change adds 1, not 101.
        number.addListener(&shortLived, [&] { calls += 100; });
    }
    number.setValue(2);
    EXPECT_EQ(calls, 12) << "a listener ends with its context";

    number.dispose();
    // Disposal stops the notifications, not the storing: the value still becomes 3.
    number.setValue(3);
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(number.value(), 3);
}

TEST(QorValuesNotifier, flipsOncePerChangeBeforeItsListenersRun)
{
    QorValueNotifier<int> a(0);
    QorValueNotifier<bool> b(false);
    QorValueNotifier<QString> c(QStringLiteral("x"));
    QorValuesNotifier merged({&a, &b, &c});
    EXPECT_FALSE(merged.value());

    QObject view;
    std::vector<bool> seen;
    merged.addListener(&view, [&] { seen.push_back(merged.value()); });

    a.setValue(1);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    // Each change flips once: false to true for a, back to false for b, true again for c.
    b.setValue(true);
    c.setValue(QStringLiteral("y"));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    c.setValue(QStringLiteral("y"));
    EXPECT_EQ(seen.size(), 3u);

    merged.dispose();
    // Only the flip is disconnected by dispose. The forwarded signal still reaches the listener,
    // which records a fourth entry while the value holds at true.
    a.setValue(2);
    EXPECT_TRUE(merged.value()) << "no longer flips";
    EXPECT_EQ(seen.size(), 4u) << "listeners added by others stay until their owners remove them";
    EXPECT_EQ(a.value(), 2);
}

} // namespace qor

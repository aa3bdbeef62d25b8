/*
 * Runs providers, consumers and selectors together on small widget trees that are never put in an
 * event loop. Polishing a tree attaches its providers and builds its consumers; read then fetches
 * the model from below, a change on it queues a rebuild, and runMicrotasks delivers that rebuild.
 * Expectations placed before runMicrotasks therefore see the state inside the step, those after it
 * the finished rebuild. Removal is driven by hand through removed(), with the printed output
 * captured.
 */
#include "qor/state/QorConsumer.h"
#include "qor/state/QorMultiProvider.h"
#include "qor/state/QorNotifier.h"
#include "qor/state/QorProvider.h"
#include "qor/state/QorSelector.h"
#include "qor/state/ReadContext.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qor {
namespace {

class CounterModel : public QorNotifier
{
public:
    int value = 0;
    int disposals = 0;
    bool failOnDispose = false;

    void increment()
    {
        ++value;
        notifyListeners();
    }

    // Counts every call, repeated ones included, and finishes the base disposal before it may
    // throw, so a failing model is silent all the same.
    void dispose()
    {
        ++disposals;
        QorNotifier::dispose();
        if (failOnDispose)
            throw std::runtime_error("dispose failed");
    }
};

struct Plain
{
    int id = 0;
};
struct Base
{
    int id = 0;
};
// Inherits Base, yet a lookup for Base must pass it by, since carriers are matched on the exact
// type.
struct Derived : Base
{
};

// Delivers the events already posted, among them queued rebuilds, and returns without waiting for
// new ones.
void runMicrotasks()
{
    QCoreApplication::sendPostedEvents();
}

// A label that shows what the builder saw, so tests read the content a rebuild produced.
QWidget* label(const QString& text)
{
    return new QLabel(text);
}
// The cast is unchecked: use this only on a consumer whose builder returns label().
QString shown(QorConsumerBase* consumer)
{
    return static_cast<QLabel*>(consumer->content())->text();
}

// Values are chosen so that each depends on the one above: Plain holds 7, the model reads it and
// starts at 7 + 1 = 8, and the third entry sees both before it returns 9. The consumer at the
// bottom then shows "7 8 9".
TEST(QorMultiProvider, LaterEntriesAndTheChildFindEarlierOnes)
{
    std::vector<int> seenByThird;
    auto* consumer = new QorConsumer3<Plain, CounterModel, Base>(
        [](QWidget*, Plain& plain, CounterModel& model, Base& base, QWidget* child) {
            EXPECT_EQ(child, nullptr);
            return label(QStringLiteral("%1 %2 %3").arg(plain.id).arg(model.value).arg(base.id));
        });
    QorMultiProvider root(
        QStringLiteral("root"),
        {
            new QorProvider<Plain>([](QWidget*) { return Plain{7}; }),
            new QorProvider<CounterModel>([](QWidget* position) {
                auto model = std::make_unique<CounterModel>();
                model->value = read<Plain>(position).id + 1;
                return model;
            }),
            new QorProvider<Base>([&](QWidget* position) {
                seenByThird = {read<Plain>(position).id, read<CounterModel>(position).value};
                return Base{9};
            }),
        },
        consumer);
    // Polishing works without showing a window and goes on to the children after their parent, so
    // providers higher up attach first.
    root.ensurePolished();

    EXPECT_EQ(root.objectName(), QStringLiteral("root"));
    EXPECT_EQ(seenByThird, (std::vector<int>{7, 8}));
    EXPECT_EQ(shown(consumer), QStringLiteral("7 8 9"));
}

// With no providers given, the child's parent must still be a carrier, and that carrier must sit
// directly in the root: one level between them, no more.
TEST(QorMultiProvider, EmptyListStillShowsTheChildBelowOneProvider)
{
    auto* child = new QWidget;
    QorMultiProvider root(QStringLiteral("empty"), {}, child);
    root.ensurePolished();

    ASSERT_NE(qobject_cast<QorProviderBase*>(child->parentWidget()), nullptr);
    EXPECT_EQ(child->parentWidget()->parentWidget(), &root);
}

// The tree is Base 1, then Derived, then Base 2, then the child. Reading Base from the child gives
// 2, the nearest, and the Derived carrier in between is still found under its own type.
TEST(QorProvider, LookupFindsTheNearestCarrierOfTheExactType)
{
    auto* child = new QWidget;
    QorProvider<Base> outer(
        [](QWidget*) { return Base{1}; }, {},
        new QorProvider<Derived>([](QWidget*) { return Derived{}; }, {},
                                 new QorProvider<Base>([](QWidget*) { return Base{2}; }, {}, child)));

    // Nothing has been polished at this point, so the lookup itself has to bring the object into
    // being.
    EXPECT_EQ(read<Base>(child).id, 2);
    EXPECT_NE(QorProvider<Derived>::maybeOf(child), nullptr);
    EXPECT_EQ(QorProvider<Base>::maybeOf(&outer), nullptr) << "a carrier is not above itself";

    QWidget lone;
    EXPECT_EQ(maybeWatch<Base>(&lone), nullptr);
    // Exactness is checked both ways: a Derived carrier does not answer for Base, nor a Base
    // carrier for Derived.
    QorProvider<Derived> derivedOnly([](QWidget*) { return Derived{}; }, {}, new QWidget);
    auto* belowDerived = derivedOnly.findChild<QWidget*>();
    EXPECT_EQ(QorProvider<Base>::maybeOf(belowDerived), nullptr);
    QorProvider<Base> baseOnly([](QWidget*) { return Base{}; }, {}, new QWidget);
    EXPECT_EQ(QorProvider<Derived>::maybeOf(baseOnly.findChild<QWidget*>()), nullptr);

    // Found under the provider's type, whatever the object's own class is.
    QorProvider<QorListenable> listenable([](QWidget*) { return std::make_unique<CounterModel>(); }, {},
                                          new QWidget);
    // The key is the provider's type argument, while the object stays a CounterModel, which the
    // dynamic cast confirms.
    EXPECT_TRUE(dynamic_cast<CounterModel*>(&read<QorListenable>(listenable.findChild<QWidget*>())));
}

// Both read and watch must throw when no carrier is above. The message names the bare type,
// without the namespaces CounterModel is nested in.
TEST(QorProvider, MissingProviderErrorsNameTheType)
{
    QWidget lone;
    for (const auto& lookup : std::vector<std::function<void()>>{[&] { read<CounterModel>(&lone); },
                                                                 [&] { watch<CounterModel>(&lone); }}) {
        try {
            lookup();
            ADD_FAILURE() << "expected a failure";
        } catch (const ProviderNotFoundException& error) {
            EXPECT_STREQ(error.what(), "Provider not found: CounterModel");
        }
    }
}

// Construction alone creates nothing; the count rises to 1 with polishing or the first read, and
// hiding and showing again leaves it there. The object passed to the second callback is the same
// one that read returns.
TEST(QorProvider, CreatesLazilyOnceAndDisposesOnce)
{
    int creates = 0;
    int onCreated = 0;
    CounterModel* created = nullptr;
    auto provider = std::make_unique<QorProvider<CounterModel>>(
        [&](QWidget*) {
            ++creates;
            return std::make_unique<CounterModel>();
        },
        [&](CounterModel& model) {
            ++onCreated;
            created = &model;
        },
        new QWidget);
    EXPECT_EQ(creates, 0);

    provider->ensurePolished();
    auto* child = provider->findChild<QWidget*>();
    EXPECT_EQ(&read<CounterModel>(child), created);
    provider->hide();
    provider->show();
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(onCreated, 1);

    testing::internal::CaptureStdout();
    provider->removed();
    // The second removal only prints its notice and does not dispose again. The model is read
    // afterwards through a plain pointer, so removed() has to leave it alive.
    provider->removed();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Already disposed\n");
    EXPECT_EQ(created->disposals, 1);
}

TEST(QorProvider, DisposalFailureIsPrintedAndIgnored)
{
    QorProvider<CounterModel> provider([](QWidget*) {
        auto model = std::make_unique<CounterModel>();
        model->failOnDispose = true;
        return model;
    });
    provider.ensurePolished();

    testing::internal::CaptureStdout();
    // The exception must not leave removed(); its text goes to standard output instead.
    provider.removed();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "dispose failed\n");
}

// Three changes in one step raise the counter to 3 at once, while the builder has still run only
// with 0. Once the queue is delivered, the rebuild notifier has reported 1, 2 and 3 in order and
// the label shows the final value.
TEST(QorConsumer, ChangesInOneStepRebuildAfterItWithIncreasingCounts)
{
    std::vector<int> builtWith;
    auto* consumer = new QorConsumer<CounterModel>([&](QWidget*, CounterModel& model, QWidget*) {
        builtWith.push_back(model.value);
        return label(QString::number(model.value));
    });
    QorProvider<CounterModel> provider([](QWidget*) { return std::make_unique<CounterModel>(); }, {},
                                       consumer);
    provider.ensurePolished();
    auto& model = read<CounterModel>(consumer);
    std::vector<int> counts;
    QObject::connect(&consumer->rebuildNotifier(), &QorListenable::notified,
                     [&] { counts.push_back(consumer->rebuildNotifier().value()); });

    model.increment();
    model.increment();
    model.increment();
    EXPECT_EQ(builtWith, std::vector<int>{0}) << "nothing is rebuilt inside the step";
    EXPECT_EQ(consumer->rebuildCounter(), 3);

    runMicrotasks();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shown(consumer), QStringLiteral("3"));
}

// Plain has no signal to listen to, so showing the tree and delivering events must not add a
// second build.
TEST(QorConsumer, ObjectsThatDoNotNotifyBuildOnce)
{
    int builds = 0;
    auto* consumer = new QorConsumer<Plain>([&](QWidget*, Plain& plain, QWidget*) {
        ++builds;
        return label(QString::number(plain.id));
    });
    QorProvider<Plain> provider([](QWidget*) { return Plain{5}; }, {}, consumer);
    provider.show();
    runMicrotasks();

    EXPECT_EQ(builds, 1);
    EXPECT_EQ(consumer->rebuildCounter(), 0);
    EXPECT_EQ(shown(consumer), QStringLiteral("5"));
}

TEST(QorConsumer, RemovedWithARebuildPendingDoesNothingAndLeavesTheModelAlone)
{
    int builds = 0;
    auto* consumer = new QorConsumer<CounterModel>([&](QWidget*, CounterModel&, QWidget*) {
        ++builds;
        return new QWidget;
    });
    QorProvider<CounterModel> provider([](QWidget*) { return std::make_unique<CounterModel>(); }, {},
                                       consumer);
    provider.ensurePolished();
    auto& model = read<CounterModel>(consumer);

    model.increment();
    // Deleting the consumer takes it out of its parent, so the provider will not delete it again.
    // Its queued rebuild must die with it and its listener must leave the model, which stays
    // undisposed because the provider owns it.
    delete consumer;
    runMicrotasks();

    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(model.hasListeners());
    EXPECT_EQ(model.disposals, 0);
}

// The selection is whether the value is at least 2. Over the values 0, 1, 2, 3 it reads false,
// false, true, true, so there is one report, from false to true, and one rebuild after the first
// build.
TEST(QorSelector, RebuildsAndReportsOnlyWhenTheSelectionChanges)
{
    std::vector<std::pair<bool, bool>> reported;
    std::vector<bool> built;
    auto* selector = new QorSelector<CounterModel, bool>(
        [](CounterModel& model) { return model.value >= 2; },
        [&](QWidget*, CounterModel&, const bool& selection, QWidget*) {
            built.push_back(selection);
            return new QWidget;
        },
        [&](const bool& previous, const bool& next) { reported.emplace_back(previous, next); });
    QorProvider<CounterModel> provider([](QWidget*) { return std::make_unique<CounterModel>(); }, {},
                                       selector);
    provider.ensurePolished();
    auto& model = read<CounterModel>(selector);

    model.increment();
    // Delivering after every change keeps the steps apart, so each one is judged by itself and not
    // merged with the next.
    runMicrotasks();
    model.increment();
    runMicrotasks();
    model.increment();
    runMicrotasks();

    EXPECT_EQ(reported, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(built, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace qor

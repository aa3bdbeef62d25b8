#pragma once

#include "qor/state/QorValueNotifier.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace qor {

class QorListenable;

// What consumers and selectors share: reading provided objects when the widget is about to be
// shown (and again when it moves to another parent), listening to those that notify, and
// rebuilding the content from a queued call with an increasing count.
class QorConsumerBase : public QWidget
{
    Q_OBJECT

public:
    explicit QorConsumerBase(QWidget* parent = nullptr);
    ~QorConsumerBase() override;

    // Changes seen since the last setup; -1 before the first one.
    int rebuildCounter() const { return _rebuildCounter; }
    const QorValueNotifier<int>& rebuildNotifier() const { return _rebuildNotifier; }

    // The widget the builder made last, or null.
    QWidget* content() const { return _content; }

protected:
    bool event(QEvent* event) override;

    // Reads the provided objects again and calls listen() for each one that notifies.
    virtual void readProvided() = 0;
    // Calls the builder with the current objects.
    virtual QWidget* buildContent() = 0;

    // Calls `onChange` (by default ON_Change) on each notification of `listenable`.
    void listen(QorListenable* listenable, std::function<void()> onChange = {});

    // A change of an observed object: count it and queue a rebuild.
    void ON_Change();

private:
    void _dependenciesChanged();
    void _disposeUpdateHandler();
    void _updateNotifier(QorValueNotifier<int>& notifier, int count);
    void _build();

    int _rebuildCounter = -1;
    QorValueNotifier<int> _rebuildNotifier{-1};
    std::vector<std::pair<QPointer<QorListenable>, QMetaObject::Connection>> _listening;
    QPointer<QWidget> _content;
    bool _setUp = false;
};

} // namespace qor

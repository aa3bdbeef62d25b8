/*
 * Runs the life cycle of a widget whose content comes from a builder. Being polished or moved to
 * another parent drops the old subscriptions, reads the provided objects again and builds at once.
 * Later changes instead raise a counter and post its value to _rebuildNotifier, whose signal runs
 * _build().
 */
#include "qor/state/QorConsumerBase.h"

#include "qor/state/QorBareLayout.h"
#include "qor/state/QorListenable.h"

#include <QEvent>
#include <QVBoxLayout>

namespace qor {

QorConsumerBase::QorConsumerBase(QWidget* parent) : QWidget(parent)
{
    bareColumn(this);
    connect(&_rebuildNotifier, &QorListenable::notified, this, &QorConsumerBase::_build);
}

QorConsumerBase::~QorConsumerBase()
{
    // Connections with this widget as context would otherwise last until ~QObject, after the
    // members their callbacks use are gone.
    _disposeUpdateHandler();
    _rebuildNotifier.dispose();
}

bool QorConsumerBase::event(QEvent* event)
{
    // Before the first show, and again when moved elsewhere once set up.
    if (event->type() == QEvent::Polish ||
        (event->type() == QEvent::ParentChange && _setUp && parentWidget()))
        _dependenciesChanged();
    return QWidget::event(event);
}

void QorConsumerBase::listen(QorListenable* listenable, std::function<void()> onChange)
{
    if (!onChange)
        onChange = [this] { ON_Change(); };
    _listening.emplace_back(listenable, listenable->addListener(this, std::move(onChange)));
}

void QorConsumerBase::_dependenciesChanged()
{
    _disposeUpdateHandler();
    readProvided();
    _rebuildCounter = 0;
    _setUp = true;
    _build();
}

void QorConsumerBase::_disposeUpdateHandler()
{
    if (_rebuildCounter < 0)
        return;
    for (const auto& [listenable, connection] : _listening) {
        // Null when the observed object was deleted first, which already ended its connections.
        if (listenable)
            listenable->removeListener(connection);
    }
    _listening.clear();
}

void QorConsumerBase::ON_Change()
{
    ++_rebuildCounter;
    _updateNotifier(_rebuildNotifier, _rebuildCounter);
}

void QorConsumerBase::_updateNotifier(QorValueNotifier<int>& notifier, int count)
{
    // Queued with this widget as context: once it is gone the call is dropped.
    QMetaObject::invokeMethod(
        this,
        [&notifier, count] {
            if (!notifier.isDisposed())
                notifier.setValue(count);
        },
        Qt::QueuedConnection);
}

void QorConsumerBase::_build()
{
    QWidget* built = buildContent();
    if (built == _content)
        return;
    // Deleting the old widget also takes it out of the layout. A new widget must not be a child of
    // the old one, or it would be deleted here too.
    delete _content;
    _content = built;
    if (built)
        layout()->addWidget(built);
}

} // namespace qor

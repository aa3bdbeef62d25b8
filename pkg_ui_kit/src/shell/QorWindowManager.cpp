/*
 * Keeps the list of window listeners, passes window events on to them, and gives access to the
 * current manager. An installed manager takes precedence over the built-in Qt one, which is
 * created on first use.
 */
#include "qor/ui_kit/shell/QorWindowManager.h"

#include "qor/core/QorUnawaited.h"
#include "qor/ui_kit/shell/QorQtWindowManager.h"

#include <QCoreApplication>
#include <algorithm>

namespace qor {

namespace {

QorWindowManager* installedManager = nullptr;

} // namespace

QorWindowManager::~QorWindowManager()
{
    // Without this, instance() would return a destroyed manager; now it falls back to the Qt one.
    if (installedManager == this)
        installedManager = nullptr;
}

QorWindowManager& QorWindowManager::instance()
{
    if (installedManager)
        return *installedManager;
    static QorQtWindowManager qtManager;
    return qtManager;
}

// Stores the pointer without taking ownership. Null brings back the Qt manager.
void QorWindowManager::setInstance(QorWindowManager* manager)
{
    installedManager = manager;
}

QCoro::Task<> QorWindowManager::waitUntilReadyToShow(QorWindowOptions options,
                                                     std::function<QCoro::Task<>()> callback)
{
    co_await applyOptions(options);
    // Started but not awaited, so this task finishes without waiting for the callback's work.
    if (callback)
        startUnawaited(callback());
}

void QorWindowManager::addListener(QorWindowListener* listener)
{
    if (!hasListener(listener))
        _listeners.push_back(listener);
}

void QorWindowManager::removeListener(QorWindowListener* listener)
{
    std::erase(_listeners, listener);
}

bool QorWindowManager::hasListener(const QorWindowListener* listener) const
{
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

void QorWindowManager::notifyResize()
{
    _resized = true;
    notify(&QorWindowListener::onWindowResize);
}

void QorWindowManager::notifyMove()
{
    notify(&QorWindowListener::onWindowMove);
}

void QorWindowManager::notifyMaximized(bool maximized)
{
    notify(maximized ? &QorWindowListener::onWindowMaximize : &QorWindowListener::onWindowUnmaximize);
}

// With listeners present the application does not quit here; they receive the close event and
// decide.
void QorWindowManager::requestQuit()
{
    if (_listeners.empty())
        QCoreApplication::quit();
    else
        notifyClose();
}

void QorWindowManager::notifyClose()
{
    notify(&QorWindowListener::onWindowClose);
}

void QorWindowManager::notify(void (QorWindowListener::*event)())
{
    // A listener may remove itself (or another) while being told.
    const auto listeners = _listeners;
    // Walks the copy but checks the live list, so a listener removed during the round is skipped
    // and one added during it waits for the next event.
    for (auto* listener : listeners) {
        if (hasListener(listener))
            (listener->*event)();
    }
}

} // namespace qor

#pragma once

#include "qor/ui_kit/shell/QorWindowListener.h"
#include "qor/ui_kit/shell/QorWindowOptions.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace qor {

// The one main window, seen through asynchronous operations so that tests can replace it
// (QorFakeWindowManager) and views never touch the platform window directly.
class QorWindowManager
{
public:
    virtual ~QorWindowManager();

    // The installed manager; without one, the Qt manager of the process.
    static QorWindowManager& instance();
    // Installs `manager` (nullptr goes back to the Qt manager); the caller keeps ownership.
    static void setInstance(QorWindowManager* manager);

    virtual QCoro::Task<> ensureInitialized() = 0;
    // Applies the options (leaving full screen, maximized and minimized states first), then
    // starts `callback` without waiting for it.
    QCoro::Task<> waitUntilReadyToShow(QorWindowOptions options, std::function<QCoro::Task<>()> callback);
    virtual QCoro::Task<> show() = 0;
    virtual QCoro::Task<> focus() = 0;
    virtual QCoro::Task<> setSize(QSizeF size) = 0;
    virtual QCoro::Task<QSizeF> getSize() = 0;
    virtual QCoro::Task<> setPosition(QPointF position) = 0;
    virtual QCoro::Task<QPointF> getPosition() = 0;
    virtual QCoro::Task<QRectF> getBounds() = 0;
    // Maximized now, or as soon as the window is shown; its size and position stay those it
    // returns to.
    virtual QCoro::Task<> maximize() = 0;
    virtual QCoro::Task<bool> isMaximized() = 0;
    // While on, a close request reaches the listeners' onWindowClose instead of closing.
    virtual QCoro::Task<> setPreventClose(bool preventClose) = 0;
    virtual QCoro::Task<> destroy() = 0;

    // Whether the window has had its first resize event, the size it was shown at. A window may
    // be shown before the views that listen exist (a restore, or a start-up whose hold ran out),
    // so they ask instead of waiting.
    bool hasResized() const { return _resized; }

    // A request to end that did not come from the window (a signal, the session ending): the
    // listeners hear it as a close of the window; with none yet, the program ends at once.
    void requestQuit();

    void addListener(QorWindowListener* listener);
    void removeListener(QorWindowListener* listener);
    bool hasListener(const QorWindowListener* listener) const;

protected:
    virtual QCoro::Task<> applyOptions(const QorWindowOptions& options) = 0;

    void notifyResize();
    void notifyMove();
    void notifyClose();
    void notifyMaximized(bool maximized);

private:
    void notify(void (QorWindowListener::*event)());

    std::vector<QorWindowListener*> _listeners;
    bool _resized = false;
};

} // namespace qor

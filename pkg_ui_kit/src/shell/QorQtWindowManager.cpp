#include "qor/ui_kit/shell/QorQtWindowManager.h"

#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/shell/QorScreenFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <utility>

namespace qor {

QorQtWindowManager::QorQtWindowManager() = default;

QorQtWindowManager::~QorQtWindowManager()
{
    // The process-wide instance may outlive the application object; then the widget is gone.
    if (QCoreApplication::instance() && _window)
        delete _window.data();
}

void QorQtWindowManager::createWindow()
{
    if (_window)
        return;
    _window = new QWidget;
    bareColumn(_window);
    _window->installEventFilter(this);
}

void QorQtWindowManager::setContent(QWidget* content)
{
    createWindow();
    auto* layout = _window->layout();
    while (auto* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(content);
}

QCoro::Task<> QorQtWindowManager::ensureInitialized()
{
    createWindow();
    co_return;
}

QCoro::Task<> QorQtWindowManager::applyOptions(const QorWindowOptions& options)
{
    createWindow();
    // The type is chosen, not cleared: Qt::Tool shares Qt::Window's bit. New flags hide a shown
    // window, so flags that are already set are not set again.
    Qt::WindowFlags flags = options.skipTaskbar ? Qt::Tool : Qt::Window;
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
             Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::FramelessWindowHint, options.titleBarStyle == QorTitleBarStyle::hidden);
    if (flags != _window->windowFlags())
        _window->setWindowFlags(flags);
    if (_window->isFullScreen() || _window->isMaximized() || _window->isMinimized())
        _window->showNormal();
    if (options.size)
        _window->resize(options.size->toSize());
    _window->setWindowTitle(options.title);
    co_return;
}

void QorQtWindowManager::holdShow(std::chrono::milliseconds atMost)
{
    _showHeld = true;
    QTimer::singleShot(atMost, this, &QorQtWindowManager::releaseShow);
}

void QorQtWindowManager::releaseShow()
{
    _showHeld = false;
    // The window may be gone by the time the hold runs out.
    if (std::exchange(_showRequested, false) && _window)
        reveal();
}

QCoro::Task<> QorQtWindowManager::show()
{
    createWindow();
    if (_showHeld)
        _showRequested = true;
    else
        reveal();
    co_return;
}

void QorQtWindowManager::reveal()
{
    if (_window->isMinimized())
        _window->showNormal();
    _window->show();
    _window->raise();
    _window->activateWindow();
    if (!std::exchange(_revealed, true))
        keepOnScreenOnceFramed();
}

void QorQtWindowManager::keepOnScreenOnceFramed()
{
    // The window system frames a window after it is shown and tells the frame's size later still
    // (until then the frame geometry is the window's own): a title bar or a scale factor may put
    // the bottom, footer and all, below the screen. Looked at until the frame is known, at most
    // for a moment, and then only once: later the user places the window.
    constexpr auto kLookEvery = std::chrono::milliseconds(50);
    constexpr int kLooks = 40;
    auto* looker = new QTimer(this);
    looker->setInterval(kLookEvery);
    connect(looker, &QTimer::timeout, this, [this, looker, looksLeft = kLooks]() mutable {
        const bool framed = _window && _window->frameGeometry() != _window->geometry();
        if (_window && !framed && --looksLeft > 0)
            return;
        looker->deleteLater();
        if (!_window || !_window->screen() || _window->windowState() != Qt::WindowNoState)
            return;
        const QRect client = _window->geometry();
        const QRect outer = _window->frameGeometry();
        const QMarginsF frame(client.left() - outer.left(), client.top() - outer.top(),
                              outer.right() - client.right(), outer.bottom() - client.bottom());
        const QRect fitted =
            keptInside(QRectF(client), frame, QRectF(_window->screen()->availableGeometry())).toRect();
        if (fitted.size() != client.size())
            _window->resize(fitted.size());
        if (fitted.topLeft() != client.topLeft())
            _window->move(outer.topLeft() + (fitted.topLeft() - client.topLeft()));
    });
    looker->start();
}

QCoro::Task<> QorQtWindowManager::focus()
{
    createWindow();
    // A held window takes the focus when it appears.
    if (!_showHeld) {
        _window->raise();
        _window->activateWindow();
    }
    co_return;
}

QCoro::Task<> QorQtWindowManager::setSize(QSizeF size)
{
    createWindow();
    _window->resize(size.toSize());
    co_return;
}

QCoro::Task<QSizeF> QorQtWindowManager::getSize()
{
    createWindow();
    co_return QSizeF(_window->size());
}

QCoro::Task<> QorQtWindowManager::setPosition(QPointF position)
{
    createWindow();
    _window->move(position.toPoint());
    co_return;
}

QCoro::Task<QPointF> QorQtWindowManager::getPosition()
{
    createWindow();
    co_return QPointF(_window->pos());
}

QCoro::Task<QRectF> QorQtWindowManager::getBounds()
{
    createWindow();
    co_return QRectF(QPointF(_window->pos()), QSizeF(_window->size()));
}

QCoro::Task<> QorQtWindowManager::maximize()
{
    createWindow();
    // A hidden window takes the state when it is shown.
    _window->setWindowState(_window->windowState() | Qt::WindowMaximized);
    co_return;
}

QCoro::Task<bool> QorQtWindowManager::isMaximized()
{
    createWindow();
    co_return _window->isMaximized();
}

QCoro::Task<> QorQtWindowManager::setPreventClose(bool preventClose)
{
    _preventClose = preventClose;
    co_return;
}

QCoro::Task<> QorQtWindowManager::destroy()
{
    if (_window) {
        _preventClose = false;
        _window->removeEventFilter(this);
        // Hidden now and deleted by the event loop: this may run inside the window's own close event.
        _window->hide();
        _window->deleteLater();
        // The main window is the application: without it there is nothing left to run.
        QCoreApplication::quit();
    }
    co_return;
}

bool QorQtWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window) {
        switch (event->type()) {
        case QEvent::Show:
            // Its children are shown and the window is not yet on the screen: what they built as
            // they were shown is laid out now, so that the window appears laid out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            break;
        case QEvent::Resize:
            notifyResize();
            break;
        case QEvent::Move:
            notifyMove();
            break;
        case QEvent::WindowStateChange: {
            const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
            const bool is = _window->windowState() & Qt::WindowMaximized;
            if (was != is)
                notifyMaximized(is);
            break;
        }
        case QEvent::Close:
            if (_preventClose) {
                event->ignore();
                notifyClose();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qor

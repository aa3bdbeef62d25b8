/*
 * Plays a window manager with plain fields in place of a window. The coroutines contain no
 * co_await: those that act log their call as text and change the fields, while the getters only
 * read and log nothing. resizeTo, moveTo, setMaximized and requestClose take the part of the user
 * or the window system and are not logged.
 */
#include "support/QorFakeWindowManager.h"

namespace qor {

namespace {

// Gives up to 12 significant digits without trailing zeros, so 300.0 is logged as "300" and 0.5 as
// "0.5".
QString number(qreal value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

QorFakeWindowManager::QorFakeWindowManager()
{
    setInstance(this);
}

QorFakeWindowManager::~QorFakeWindowManager() = default;

QCoro::Task<> QorFakeWindowManager::ensureInitialized()
{
    _calls << QStringLiteral("ensureInitialized");
    co_return;
}

QCoro::Task<> QorFakeWindowManager::applyOptions(const QorWindowOptions& options)
{
    QString size = options.size
                       ? number(options.size->width()) + QLatin1Char('x') + number(options.size->height())
                       : QStringLiteral("none");
    // The log uses the name waitUntilReadyToShow, not applyOptions: a size of 300 by 400 gives
    // "waitUntilReadyToShow(size=300x400)".
    _calls << QStringLiteral("waitUntilReadyToShow(size=%1)").arg(size);
    _appliedOptions.push_back(options);
    // Without a size in the options the current one stays, whereas the title is replaced either
    // way.
    if (options.size)
        _size = *options.size;
    _title = options.title;
    co_return;
}

QCoro::Task<> QorFakeWindowManager::show()
{
    _calls << QStringLiteral("show");
    _visible = true;
    co_return;
}

QCoro::Task<> QorFakeWindowManager::focus()
{
    _calls << QStringLiteral("focus");
    co_return;
}

QCoro::Task<> QorFakeWindowManager::setSize(QSizeF size)
{
    _calls << QStringLiteral("setSize(%1x%2)").arg(number(size.width()), number(size.height()));
    // Listeners are not notified of a size set through this call; resizeTo does that. setPosition
    // and maximize are just as quiet.
    _size = size;
    co_return;
}

QCoro::Task<QSizeF> QorFakeWindowManager::getSize()
{
    co_return _size;
}

QCoro::Task<> QorFakeWindowManager::setPosition(QPointF position)
{
    _calls << QStringLiteral("setPosition(%1,%2)").arg(number(position.x()), number(position.y()));
    _position = position;
    co_return;
}

QCoro::Task<QPointF> QorFakeWindowManager::getPosition()
{
    co_return _position;
}

QCoro::Task<QRectF> QorFakeWindowManager::getBounds()
{
    co_return QRectF(_position, _size);
}

QCoro::Task<> QorFakeWindowManager::maximize()
{
    _calls << QStringLiteral("maximize");
    _maximized = true;
    co_return;
}

QCoro::Task<bool> QorFakeWindowManager::isMaximized()
{
    co_return _maximized;
}

QCoro::Task<> QorFakeWindowManager::setPreventClose(bool preventClose)
{
    _calls << QStringLiteral("setPreventClose(%1)")
                  .arg(preventClose ? QStringLiteral("true") : QStringLiteral("false"));
    _preventClose = preventClose;
    co_return;
}

QCoro::Task<> QorFakeWindowManager::destroy()
{
    _calls << QStringLiteral("destroy");
    _destroyed = true;
    _visible = false;
    co_return;
}

void QorFakeWindowManager::resizeTo(QSizeF size)
{
    // Stored before the notification, so a listener that asks for the size gets the new one.
    _size = size;
    notifyResize();
}

void QorFakeWindowManager::moveTo(QPointF position)
{
    _position = position;
    notifyMove();
}

void QorFakeWindowManager::setMaximized(bool maximized)
{
    _maximized = maximized;
    notifyMaximized(maximized);
}

void QorFakeWindowManager::requestClose()
{
    // With prevent-close on, the window stays as it is and only the listeners hear of the request;
    // destroy still closes it. With it off, the window closes and nobody is notified.
    if (_preventClose) {
        notifyClose();
        return;
    }
    _destroyed = true;
    _visible = false;
}

} // namespace qor

/*
 * Loads the common fonts, readies the window manager, opens the window with its stored geometry,
 * and hands out the translation delegate. initWindow() reads four cookies through windowCookie(),
 * one after the other, and gives the window manager the options together with a callback that runs
 * showWindow().
 */
#include "qor/app/QorAppBinding.h"

#include "qor/core/QorStringExtension.h"
#include "qor/core_ui/IApplication.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/ui_kit/localization/QorTranslationDelegate.h"
#include "qor/ui_kit/shell/QorWindowManager.h"
#include "qor/ui_kit/theme/QorFonts.h"

namespace qor {

std::shared_ptr<const QorLocalizationsDelegate> QorAppBinding::translations()
{
    // Made on the first call and then shared, so callers get the same delegate.
    static const auto instance = std::make_shared<const QorTranslationDelegate>(
        QStringLiteral(":/qor/translations"), QStringLiteral("qor"));
    return instance;
}

QCoro::Task<> QorAppBinding::initCommon()
{
    QorFonts::ensureCommonLoaded();
    co_await QorWindowManager::instance().ensureInitialized();
}

// The application is held by reference across several awaits, so it must live until this task has
// finished.
QCoro::Task<> QorAppBinding::initWindow(IApplication& application)
{
    const QString width = co_await windowCookie(application, QStringLiteral("window.width"));
    const QString height = co_await windowCookie(application, QStringLiteral("window.height"));
    const QString dx = co_await windowCookie(application, QStringLiteral("window.dx"));
    const QString dy = co_await windowCookie(application, QStringLiteral("window.dy"));
    const QSizeF size(toDouble(width, kMinimumSize.width()), toDouble(height, kMinimumSize.height()));
    const QPointF position(toDouble(dx, 0), toDouble(dy, 0));
    // The callback holds size and position by value and does not depend on the locals of this
    // frame.
    co_await QorWindowManager::instance().waitUntilReadyToShow(
        windowOptions(size), [size, position] { return showWindow(position, size, true); });
}

QCoro::Task<QString> QorAppBinding::windowCookie(IApplication& application, const QString& key)
{
    co_return co_await absentIfWrongType(application.getCookie(key));
}

// Position and size are passed by value because a coroutine copies such parameters into its frame,
// where they outlast the awaits.
QCoro::Task<> QorAppBinding::showWindow(QPointF position, QSizeF size, bool positionFirst)
{
    auto& windowManager = QorWindowManager::instance();
    co_await windowManager.show();
    co_await windowManager.focus();
    if (positionFirst) {
        co_await windowManager.setPosition(position);
        co_await windowManager.setSize(size);
    } else {
        co_await windowManager.setSize(size);
        co_await windowManager.setPosition(position);
    }
}

QorWindowOptions QorAppBinding::windowOptions(std::optional<QSizeF> size)
{
    return {size, false, kTitle, QorTitleBarStyle::normal};
}

} // namespace qor

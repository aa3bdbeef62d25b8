/*
 * Builds the application frame and links it to the window. The constructor nests the navigator in
 * the localizations and those in the theme, then registers as a window listener. Once the frame
 * sits beneath the theme, dark mode and locale models, attach() subscribes to them, and their
 * changes lead to a queued rebuild(). In the other direction, window moves and resizes are
 * debounced and stored as cookies through the application object found at the root navigator, and
 * a close request runs the guard before the window is destroyed.
 */
#include "qor/ui_kit/shell/QorApp.h"

#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/IApplication.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorDebouncer.h"
#include "qor/state/QorProvider.h"
#include "qor/state/ReadContext.h"
#include "qor/ui_kit/controls/QorIconThemeProperties.h"
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"
#include "qor/ui_kit/localization/QorLocaleModel.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/pages/QorAboutInfo.h"
#include "qor/ui_kit/pages/QorAboutPage.h"
#include "qor/ui_kit/pages/QorFailedApplicationPage.h"
#include "qor/ui_kit/pages/QorLicensePage.h"
#include "qor/ui_kit/scroll/QorCustomScrollBehavior.h"
#include "qor/ui_kit/shell/QorNavigatorKey.h"
#include "qor/ui_kit/shell/QorWindowManager.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerThemeModel.h"
#include "qor/ui_kit/theme/QorDarkModeModel.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace qor {

namespace {

// The key pairs the frame with a name, so size and position are debounced apart from each other
// and the destructor can cancel exactly what this frame scheduled.
QorDebouncer::Key sizeKey(const QorApp* app)
{
    return {app, QStringLiteral("_storeWindowSize")};
}

QorDebouncer::Key positionKey(const QorApp* app)
{
    return {app, QStringLiteral("_storeWindowPosition")};
}

// The application object provided at the root navigator's position, if any.
IApplication* rootApplication()
{
    QWidget* position = navigatorKey().currentContext();
    return position ? QorProvider<IApplication>::maybeOf(position) : nullptr;
}

// The cast cuts toward zero: 1280.75 gives "1280" and -7.5 gives "-7".
QString truncated(double value)
{
    return QString::number(static_cast<qint64>(value));
}

} // namespace

QorApp::QorApp(QString title, QWidget* home, Delegates localizationsDelegates, QorCustomerTheme key,
               QWidget* parent)
    : QWidget(parent), _title(std::move(title)), _localizationsDelegates(std::move(localizationsDelegates))
{
    setObjectName(toString(key));
    setWindowTitle(_title);

    // The navigator attaches itself to the global key here, which is what lets rootApplication()
    // start its search from the navigator's place in the tree.
    _navigator = new QorNavigator(routes(), &navigatorKey());
    _navigator->setHome(home);
    _localizations = new QorLocalizations;
    _localizations->layout()->addWidget(_navigator);
    // The theme is built once from the scheme found when the frame joins the tree.
    auto* theme = new QorProvider<QorKitTheme>(
        [](QWidget* position) {
            const auto& scheme = customerScheme(position);
            return QorKitTheme{QorColorSchemes::_lightNeutral(), scheme.typography(), 0.5, scheme.scaling()};
        },
        {}, _localizations);
    // Provided on the theme widget, which is an ancestor of the navigator, so
    // QorScrollBehavior::of() reaches it from the home widget and from pushed pages.
    QorScrollBehavior::provide(theme, std::make_shared<const QorCustomScrollBehavior>());
    auto* layout = bareColumn(this);
    layout->addWidget(theme);

    auto* about = new QShortcut(QKeySequence::HelpContents, this);
    connect(about, &QShortcut::activated, this, &QorApp::showAbout);

    auto& windowManager = QorWindowManager::instance();
    // Start-up restores and shows the window before the frame exists; that resize is then
    // behind us, and the next one is the user's.
    _sizeRestored = windowManager.hasResized();
    windowManager.addListener(this);
    // With this set, the Qt window manager ignores the close event and notifies its listeners
    // instead; closing then depends on onWindowClose().
    startUnawaited(windowManager.setPreventClose(true));
}

QorApp::~QorApp()
{
    // The debounced callbacks hold a bare this, so pending ones must not outlive the frame.
    QorDebouncer::cancel(positionKey(this));
    QorDebouncer::cancel(sizeKey(this));
    auto& windowManager = QorWindowManager::instance();
    windowManager.removeListener(this);
    // No listener is left here to answer a refused close, so the window may close by itself again.
    startUnawaited(windowManager.setPreventClose(false));
}

// The navigator calls each builder with itself as the parent and with the argument given to
// pushNamed(); showAbout(), for instance, passes a QorAboutInfo.
std::map<QString, QorRouteBuilder> QorApp::routes()
{
    return {
        {QStringLiteral("/about"),
         [](QWidget* parent, const std::any& argument) { return new QorAboutPage(argument, parent); }},
        {QStringLiteral("/license"),
         [](QWidget* parent, const std::any& argument) { return new QorLicensePage(argument, parent); }},
        {QStringLiteral("/failed"),
         [](QWidget* parent, const std::any& argument) {
             return new QorFailedApplicationPage(argument, parent);
         }},
    };
}

QorApp::Delegates QorApp::delegates() const
{
    // Works on a copy: rebuild() calls this each time, and appending to the member would add the
    // kit's delegate again at every rebuild.
    Delegates all = _localizationsDelegates;
    all.push_back(QorKitLocalizationsDelegate());
    return all;
}

void QorApp::showAbout()
{
    // Pressing the help key again while the page is on top adds no second one. The task is not
    // awaited because it ends only when the page is popped.
    if (_navigator->currentRouteName() != QLatin1String("/about"))
        startUnawaited(_navigator->pushNamed(QStringLiteral("/about"), QorAboutInfo{_title}));
}

bool QorApp::event(QEvent* event)
{
    // The models are looked up through the ancestors, which the constructor may not have yet. Each
    // show or change of parent tries again until attach() succeeds once.
    if (!_attached && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        attach();
    return QWidget::event(event);
}

void QorApp::attach()
{
    auto* themeModel = QorProvider<QorCustomerThemeModel>::maybeOf(this);
    auto* darkModeModel = QorProvider<QorDarkModeModel>::maybeOf(this);
    auto* localeModel = QorProvider<QorLocaleModel>::maybeOf(this);
    // Leaves _attached false, so a later event repeats the search; nothing has been subscribed or
    // painted so far.
    if (!themeModel || !darkModeModel || !localeModel)
        return;
    _attached = true;
    // The application colour: what the window shows before and around the content.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QorColorSchemes::_lightNeutral().background);
    setPalette(palette);
    // A child widget does not paint its palette's window colour unless this is on.
    setAutoFillBackground(true);
    // Theme and dark mode only trigger the rebuild; the locale is what changes.
    for (QorListenable* model :
         std::initializer_list<QorListenable*>{themeModel, darkModeModel, localeModel}) {
        model->addListener(this, [this] {
            // Several changes before the event loop runs again share one rebuild: if theme and
            // locale change together, the second finds the flag set and returns.
            if (_rebuildQueued)
                return;
            _rebuildQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the rebuild, so that a change made during it queues another.
                    _rebuildQueued = false;
                    rebuild();
                },
                Qt::QueuedConnection);
        });
    }
    rebuild();
}

void QorApp::rebuild()
{
    const QLocale locale = read<QorLocaleModel>(this).localeObject();
    // Set before the load, so that any QLocale default-constructed by the delegates already has
    // the new language.
    QLocale::setDefault(locale);
    _localizations->load(locale, delegates());
}

void QorApp::onWindowResize()
{
    // The first resize is the window taking the size start-up restored: nothing to store.
    if (!_sizeRestored) {
        _sizeRestored = true;
        return;
    }
    // Dragging an edge brings a stream of resizes; the size is read when the delay has run out,
    // not taken from the event.
    QorDebouncer::debounce(sizeKey(this), kSizeDebounce, [this] { startUnawaited(_storeWindowSize()); });
}

void QorApp::onWindowMove()
{
    // Moves that come before the first resize belong to start-up placement and are not stored.
    if (!_sizeRestored)
        return;
    QorDebouncer::debounce(positionKey(this), kPositionDebounce,
                           [this] { startUnawaited(_storeWindowPosition()); });
}

void QorApp::onWindowClose()
{
    startUnawaited(_closeWindow());
}

QCoro::Task<> QorApp::_closeWindow()
{
    // A second request (another signal, the session ending) while the guard waits changes nothing.
    if (std::exchange(_closing, true))
        co_return;
    if (_closeGuard) {
        // Gone from the screen at once; the guard's work is no business of the user's any more.
        window()->hide();
        // The guard has to finish first, since destroying the window makes the Qt window manager
        // quit the application.
        co_await _closeGuard();
    }
    co_await QorWindowManager::instance().destroy();
}

void QorApp::onWindowMaximize()
{
    // Stored at once, without a debounce: a change of state is a single event.
    startUnawaited(_storeMaximized(true));
}

void QorApp::onWindowUnmaximize()
{
    startUnawaited(_storeMaximized(false));
}

QCoro::Task<> QorApp::_storeMaximized(bool maximized)
{
    if (IApplication* application = rootApplication())
        co_await application->setCookie(QStringLiteral("window.maximized"),
                                        maximized ? QStringLiteral("true") : QStringLiteral("false"));
}

QCoro::Task<> QorApp::_storeWindowSize()
{
    // The frame may be deleted while the window manager is awaited, so self is checked before any
    // member is used again.
    QPointer<QorApp> self(this);
    auto& windowManager = QorWindowManager::instance();
    // A maximized window keeps the size and place it goes back to, which are what is stored.
    if (co_await windowManager.isMaximized())
        co_return;
    const QSizeF size = co_await windowManager.getSize();
    // The size travels as a point, width in x and height in y, so that storePair() serves both
    // size and position.
    if (self)
        co_await storePair({size.width(), size.height()}, &QorApp::_lastStoredSize,
                           QStringLiteral("window.width"), QStringLiteral("window.height"));
}

QCoro::Task<> QorApp::_storeWindowPosition()
{
    QPointer<QorApp> self(this);
    auto& windowManager = QorWindowManager::instance();
    if (co_await windowManager.isMaximized())
        co_return;
    const QPointF position = co_await windowManager.getPosition();
    if (self)
        co_await storePair(position, &QorApp::_lastStoredPosition, QStringLiteral("window.dx"),
                           QStringLiteral("window.dy"));
}

QCoro::Task<> QorApp::storePair(QPointF value, QPointF QorApp::*lastStored, QString firstKey,
                                QString secondKey)
{
    // Both coordinates equal: already stored. The value is remembered even when no
    // application object is there to take the cookies.
    if (value.x() == (this->*lastStored).x() && value.y() == (this->*lastStored).y())
        co_return;
    // Set before the first co_await, so an equal pair that arrives while the cookies are being
    // written is not written twice.
    this->*lastStored = value;
    IApplication* application = rootApplication();
    if (!application)
        co_return;
    co_await application->setCookie(firstKey, truncated(value.x()));
    co_await application->setCookie(secondKey, truncated(value.y()));
}

} // namespace qor

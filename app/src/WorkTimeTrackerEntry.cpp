#include "qor/app/WorkTimeTrackerEntry.h"

#include "qor/app/QorAppBinding.h"
#include "qor/app/WorkTimeTrackerApp.h"
#include "qor/core/QorEnvironmentDefault.h"
#include "qor/core/QorLogger.h"
#include "qor/core/QorStartupHeap.h"
#include "qor/core/QorStringExtension.h"
#include "qor/core/QorTerminationSignals.h"
#include "qor/core/QorWaitFor.h"
#include "qor/core_ui/ApplicationImpl.h"
#include "qor/ui_kit/shell/QorQtWindowManager.h"
#include "qor/ui_kit/shell/QorScreenFit.h"
#include "qor/ui_kit/shell/QorWindowManager.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <cstdio>
#include <exception>

namespace qor {

namespace {

// The primary screen's area first.
QList<QRectF> availableScreenAreas()
{
    QList<QRectF> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace

std::unique_ptr<QApplication> WorkTimeTrackerEntry::createApplication(int& argc, char** argv)
{
    QorStartupHeap::reserve();
    // Under X, Qt hands each frame to the server in shared memory and, before it paints over an
    // area sent that way, waits for a round trip to the server. The running clock repaints the
    // same few glyphs every second, so every tick would wait; sent through the socket, those
    // glyphs are a few KiB and nothing waits. The X connection reads this once, as it is made.
    const QorEnvironmentDefault framesThroughTheSocket("QT_XCB_NO_MITSHM", "1");
    return std::make_unique<QApplication>(argc, argv);
}

int WorkTimeTrackerEntry::run()
{
    QApplication::setApplicationName(QStringLiteral("qor-work-time-tracker"));
    // The Wayland app id, so the compositor finds the desktop entry (its icon, its name).
    QGuiApplication::setDesktopFileName(QorAppBinding::kDesktopId);
    QApplication::setWindowIcon(QIcon::fromTheme(QorAppBinding::kDesktopId));
    QorQtWindowManager windowManager;
    QorWindowManager::setInstance(&windowManager);
    // The window appears with the root's first settled frame, not empty before it nor in a
    // language it is about to leave; a root that never settled would still get its window.
    windowManager.holdShow(std::chrono::seconds(1));

    std::unique_ptr<IApplication> application;
    try {
        application = waitForResult(start());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Start-up failed: %s\n", error.what());
        return 1;
    }
    QWidget* root = WorkTimeTrackerApp::root(std::move(application), [manager = QPointer(&windowManager)] {
        if (manager)
            manager->releaseShow();
    });
    windowManager.setContent(root);
    // Set up while the window is held, so that it settles: its shared objects are made as it is polished.
    root->ensurePolished();
    // A signal to end and the end of the desktop session close the window as the user would; from
    // here on, not while the start-up's own event loop runs.
    QorTerminationSignals endings;
    QObject::connect(&endings, &QorTerminationSignals::received,
                     [] { QorWindowManager::instance().requestQuit(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest,
                     [](QSessionManager&) { QorWindowManager::instance().requestQuit(); });
    return QApplication::exec();
}

QCoro::Task<std::unique_ptr<IApplication>> WorkTimeTrackerEntry::start()
{
    installRootLogListener();
    co_await QorAppBinding::initCommon();
    std::unique_ptr<IApplication> application = std::make_unique<ApplicationImpl>();
    co_await setUpWindow(*application);
    co_return application;
}

QCoro::Task<> WorkTimeTrackerEntry::setUpWindow(IApplication& application)
{
    co_await QorAppBinding::initWindow(application);
    co_await _initWindow(application);
}

QCoro::Task<> WorkTimeTrackerEntry::_initWindow(IApplication& application)
{
    const QString dx = co_await QorAppBinding::windowCookie(application, QStringLiteral("window.dx"));
    const QString dy = co_await QorAppBinding::windowCookie(application, QStringLiteral("window.dy"));
    const QString width = co_await QorAppBinding::windowCookie(application, QStringLiteral("window.width"));
    const QString height = co_await QorAppBinding::windowCookie(application, QStringLiteral("window.height"));
    const bool maximized =
        co_await QorAppBinding::windowCookie(application, QStringLiteral("window.maximized")) == u"true";
    // A cookie that does not parse counts as 0, so the lower bound applies.
    const auto atLeast = [](double value, double bound) { return value > bound ? value : bound; };
    const QSizeF size(atLeast(toDouble(width, 0), QorAppBinding::kMinimumSize.width()),
                      atLeast(toDouble(height, 0), QorAppBinding::kMinimumSize.height()));
    // A size or place that no longer suits the screens would bring the window back out of sight
    // (or too large to paint) on every start.
    const QRectF geometry =
        fitToScreens(QPointF(toDouble(dx, 0), toDouble(dy, 0)), size, availableScreenAreas());
    auto& windowManager = QorWindowManager::instance();
    co_await windowManager.ensureInitialized();
    co_await windowManager.waitUntilReadyToShow(
        QorAppBinding::windowOptions(std::nullopt),
        [geometry, maximized] { return _showWindow(geometry, maximized); });
}

QCoro::Task<> WorkTimeTrackerEntry::_showWindow(QRectF geometry, bool maximized)
{
    co_await QorAppBinding::showWindow(geometry.topLeft(), geometry.size(), false);
    // Over the normal geometry, which it returns to when the user unmaximizes it.
    if (maximized)
        co_await QorWindowManager::instance().maximize();
}

QRectF WorkTimeTrackerEntry::fitToScreens(QPointF position, QSizeF size, const QList<QRectF>& availableAreas)
{
    if (availableAreas.isEmpty())
        return {position, size};
    // The screen it opens on holds its top-left corner; without one, the primary.
    QRectF area = availableAreas.front();
    for (const QRectF& candidate : availableAreas) {
        if (candidate.contains(position)) {
            area = candidate;
            break;
        }
    }
    // On a screen smaller than the lower bound, the window is the screen's size and its content
    // scrolls; the frame is not known yet (the window manager keeps it on the screen once it is).
    return keptInside(QRectF(position, size), {}, area);
}

} // namespace qor

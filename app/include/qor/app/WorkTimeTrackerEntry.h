#pragma once

#include "qor/core_ui/IApplication.h"

#include <QList>
#include <QRectF>
#include <memory>
#include <qcoro/qcorotask.h>

class QApplication;
class QWidget;

namespace qor {

// The application's start: logging, toolkit, application object and window, then the root.
class WorkTimeTrackerEntry
{
public:
    // The process's application object, over the reserved start-up heap and with an X connection
    // that sends frames through its socket: call it first in main. `argc` and `argv` must
    // outlive it.
    static std::unique_ptr<QApplication> createApplication(int& argc, char** argv);

    // Starts the application inside the running QApplication and runs its event loop; the
    // exit code of the program.
    static int run();

    // Everything before the root: the log listener, the toolkit, the application object and
    // the window. A failure ends the start before any view exists.
    static QCoro::Task<std::unique_ptr<IApplication>> start();

    // Both window set-ups from the stored geometry: first as stored, then with the lower
    // bound of 455 x 665 on the size, wholly on a screen, and maximized if it was closed so.
    static QCoro::Task<> setUpWindow(IApplication& application);

    // Where the second set-up puts a window of `size` (already raised to the lower bound) stored
    // at `position`, on screens with these available areas, the primary's first: wholly on the
    // screen that holds its top-left corner (the primary when none does, as after a monitor was
    // unplugged), no larger than that screen's area even below the lower bound, moved no further
    // than it must. Without screens, as stored.
    static QRectF fitToScreens(QPointF position, QSizeF size, const QList<QRectF>& availableAreas);

private:
    static QCoro::Task<> _initWindow(IApplication& application);
    static QCoro::Task<> _showWindow(QRectF geometry, bool maximized);
};

} // namespace qor

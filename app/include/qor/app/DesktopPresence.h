#pragma once

#include "qor/app/FreedesktopNotifier.h"
#include "qor/app/WorkDayNotice.h"
#include "qor/app/WorkTimerTray.h"
#include "qor/core/QorTime.h"

class QWidget;

namespace qor {

class WorkTimeTracker;

// What the work timer shows outside the window: the tray icon and the notification that the work
// day is done. The main screen owns it beside its work timer; it speaks the screen's language.
class DesktopPresence
{
public:
    // `start`, `pause` and `resume` act as the screen's buttons do.
    DesktopPresence(WorkTimeTracker& tracker, QWidget* screen, QorClock clock, std::function<void()> start,
                    std::function<void()> pause, std::function<void()> resume);

    WorkTimerTray& tray() { return _tray; }

private:
    FreedesktopNotifier _notifier;
    WorkDayNotice _notice;
    WorkTimerTray _tray;
};

} // namespace qor

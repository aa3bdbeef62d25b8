#pragma once

#include <QCoreApplication>
#include <QString>

namespace qor {

// The texts the application shows outside its window (the work-day notification and the tray),
// the work timer's questions about time, which are asked in the window and on the desktop alike,
// and the notice of a file that could not be written. Each is read through the installed
// translation when it is shown, so it follows the language.
class DesktopText
{
    Q_DECLARE_TR_FUNCTIONS(DesktopText)

public:
    static QString workDayComplete() { return tr("Work day complete"); }
    // `worked` is the time worked as hours and minutes.
    static QString workDayCompleteBody(const QString& worked)
    {
        return tr("Time worked: %1. Overtime counts from now.").arg(worked);
    }

    static QString start() { return tr("Start"); }
    static QString pause() { return tr("Pause"); }
    static QString resume() { return tr("Resume"); }
    static QString showWindow() { return tr("Show window"); }
    static QString about() { return tr("About"); }

    static QString readyToStart() { return tr("Ready to start working"); }
    static QString working() { return tr("Currently working"); }
    static QString paused() { return tr("Work paused"); }
    static QString worked(const QString& time) { return tr("Worked: %1").arg(time); }
    static QString remaining(const QString& time) { return tr("Remaining: %1").arg(time); }
    static QString overtime(const QString& time) { return tr("Overtime: %1").arg(time); }

    // The title of a question about time on the desktop.
    static QString checkYourTime() { return tr("Check your time"); }
    // Times of day as hours and minutes.
    static QString sleptWhileRunning(const QString& from, const QString& to)
    {
        return tr("The computer slept from %1 to %2 while the timer ran.").arg(from, to);
    }
    static QString countAsWork() { return tr("Count as work"); }
    static QString ranSince(const QString& since) { return tr("The timer has run since %1.").arg(since); }
    static QString keepRunning() { return tr("Keep running"); }
    static QString pauseAt(const QString& time) { return tr("Pause at %1").arg(time); }
    // `saved` is the date and time of the saved work.
    static QString clockBehind(const QString& saved)
    {
        return tr("The computer's clock is behind your saved work of %1. The timer stays paused until the "
                  "clock is right.")
            .arg(saved);
    }
    // What could not be saved: the time (state file, log), the waiting bookings, the settings.
    static QString timeNotSaved() { return tr("Your time could not be saved"); }
    static QString bookingsNotSaved() { return tr("Your waiting bookings could not be saved"); }
    static QString settingsNotSaved() { return tr("Your settings could not be saved"); }
    // Why, after what and ": ".
    static QString diskFull(const QString& path) { return tr("the disk is full (%1)").arg(path); }
    static QString noPermission(const QString& path) { return tr("no permission to write %1").arg(path); }
    static QString notWritten(const QString& path) { return tr("cannot write %1").arg(path); }
};

} // namespace qor

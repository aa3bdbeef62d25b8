/*
 * Supplies the desktop and tray texts in English as literals held in the code, so no translation
 * catalogue is consulted when one is read. Methods without a parameter return a fixed text; the
 * others put the caller's finished time, date or path in place of the numbered markers. The class
 * adds no data of its own, so its methods can be called in any order.
 */
#pragma once

#include "qor/app/DesktopText.h"

namespace qor {

class DesktopTextEn : public DesktopText
{
public:
    QString languageCode() const override { return QStringLiteral("en"); }

    QString workDayComplete() const override { return QStringLiteral("Work day complete"); }
    // The time is inserted exactly as passed, so the caller formats it first: "08:02" gives "Time
    // worked: 08:02. Overtime counts from now."
    QString workDayCompleteBody(const QString& worked) const override
    {
        return QStringLiteral("Time worked: %1. Overtime counts from now.").arg(worked);
    }

    QString start() const override { return QStringLiteral("Start"); }
    QString pause() const override { return QStringLiteral("Pause"); }
    QString resume() const override { return QStringLiteral("Resume"); }
    QString showWindow() const override { return QStringLiteral("Show window"); }
    QString about() const override { return QStringLiteral("About"); }

    QString readyToStart() const override { return QStringLiteral("Ready to start working"); }
    QString working() const override { return QStringLiteral("Currently working"); }
    QString paused() const override { return QStringLiteral("Work paused"); }
    QString worked(const QString& time) const override { return QStringLiteral("Worked: %1").arg(time); }
    QString remaining(const QString& time) const override
    {
        return QStringLiteral("Remaining: %1").arg(time);
    }
    QString overtime(const QString& time) const override { return QStringLiteral("Overtime: %1").arg(time); }

    QString checkYourTime() const override { return QStringLiteral("Check your time"); }
    QString sleptWhileRunning(const QString& from, const QString& to) const override
    {
        // Both values go in with one call, which replaces the markers in a single pass. Two
        // chained calls would search the already inserted first value for markers again.
        return QStringLiteral("The computer slept from %1 to %2 while the timer ran.").arg(from, to);
    }
    QString countAsWork() const override { return QStringLiteral("Count as work"); }
    QString ranSince(const QString& since) const override
    {
        return QStringLiteral("The timer has run since %1.").arg(since);
    }
    QString keepRunning() const override { return QStringLiteral("Keep running"); }
    QString pauseAt(const QString& time) const override { return QStringLiteral("Pause at %1").arg(time); }
    QString clockBehind(const QString& saved) const override
    {
        // The two literals join into one text before the marker is filled. The space that ends the
        // first piece keeps "paused" and "until" apart.
        return QStringLiteral("The computer's clock is behind your saved work of %1. The timer stays paused "
                              "until the clock is right.")
            .arg(saved);
    }
    QString timeNotSaved() const override { return QStringLiteral("Your time could not be saved"); }
    QString bookingsNotSaved() const override
    {
        return QStringLiteral("Your waiting bookings could not be saved");
    }
    QString settingsNotSaved() const override { return QStringLiteral("Your settings could not be saved"); }
    // Starts in lower case because it continues a sentence: "Your time could not be saved" and ":
    // " come before it. The two reasons below follow the same form.
    QString diskFull(const QString& path) const override
    {
        return QStringLiteral("the disk is full (%1)").arg(path);
    }
    QString noPermission(const QString& path) const override
    {
        return QStringLiteral("no permission to write %1").arg(path);
    }
    QString notWritten(const QString& path) const override
    {
        return QStringLiteral("cannot write %1").arg(path);
    }
};

} // namespace qor

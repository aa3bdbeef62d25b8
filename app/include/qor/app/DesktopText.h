#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

namespace qor {

// The texts the application shows outside its window (the work-day notification and the tray),
// the work timer's questions about time, which are asked in the window and on the desktop alike,
// and the notice of a file that could not be written.
class DesktopText
{
public:
    virtual ~DesktopText() = default;

    virtual QString languageCode() const = 0;

    virtual QString workDayComplete() const = 0;
    // `worked` is the time worked as hours and minutes.
    virtual QString workDayCompleteBody(const QString& worked) const = 0;

    virtual QString start() const = 0;
    virtual QString pause() const = 0;
    virtual QString resume() const = 0;
    virtual QString showWindow() const = 0;
    virtual QString about() const = 0;

    virtual QString readyToStart() const = 0;
    virtual QString working() const = 0;
    virtual QString paused() const = 0;
    virtual QString worked(const QString& time) const = 0;
    virtual QString remaining(const QString& time) const = 0;
    virtual QString overtime(const QString& time) const = 0;

    // The title of a question about time on the desktop.
    virtual QString checkYourTime() const = 0;
    // Times of day as hours and minutes.
    virtual QString sleptWhileRunning(const QString& from, const QString& to) const = 0;
    virtual QString countAsWork() const = 0;
    virtual QString ranSince(const QString& since) const = 0;
    virtual QString keepRunning() const = 0;
    virtual QString pauseAt(const QString& time) const = 0;
    // `saved` is the date and time of the saved work.
    virtual QString clockBehind(const QString& saved) const = 0;
    // What could not be saved: the time (state file, log), the waiting bookings, the settings.
    virtual QString timeNotSaved() const = 0;
    virtual QString bookingsNotSaved() const = 0;
    virtual QString settingsNotSaved() const = 0;
    // Why, after what and ": ".
    virtual QString diskFull(const QString& path) const = 0;
    virtual QString noPermission(const QString& path) const = 0;
    virtual QString notWritten(const QString& path) const = 0;

    // The texts of the nearest localization scope above `position`; they must exist.
    static const DesktopText& of(const QWidget* position);
    // The same, or the fallback language's while the frame has not loaded its texts yet.
    static const DesktopText& orFallbackOf(const QWidget* position);
    // The delegate that supplies these texts ("en" and "nl").
    static std::shared_ptr<const QorLocalizationsDelegate> delegate();
};

// English for "en", Dutch for "nl"; any other language is an error.
std::shared_ptr<const DesktopText> lookupDesktopText(const QLocale& locale);

} // namespace qor

#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

namespace qor {

// The kit's own localized texts.
class QorUiText
{
public:
    virtual ~QorUiText() = default;

    virtual QString languageCode() const = 0;
    // Tooltip of the button that switches the docked drawer between full width and icons.
    virtual QString toggleSidebar() const = 0;

    // The main screen's notice of a timer transition that did not reach MultiPress.
    virtual QString startNotBooked() const = 0;
    virtual QString pauseNotBooked() const = 0;
    virtual QString resumeNotBooked() const = 0;
    virtual QString resetNotBooked() const = 0;
    // Why it did not, in a few words.
    virtual QString bookingNoConnection() const = 0;
    virtual QString bookingNoAnswer() const = 0;
    virtual QString bookingRefused(int status) const = 0;
    virtual QString bookingUnreadable() const = 0;
    virtual QString bookingOperationNotOffered() const = 0;
    virtual QString bookingRedirected(int status) const = 0;
    // MultiPress's own error text, as it gave it.
    virtual QString bookingConnectorError(const QString& text) const = 0;
    // How many bookings wait in all, when more than one does.
    virtual QString bookingsWaiting(int count) const = 0;
    virtual QString retry() const = 0;
    // Gives up the booking that failed, after a question naming the booking's time.
    virtual QString skip() const = 0;
    virtual QString skipQuestion(const QString& time) const = 0;
    virtual QString keepBooking() const = 0;
    // Below the status while no employee or no operation is chosen: before a start, with an offer
    // to choose (chooseWork); during a session that began so.
    virtual QString nothingWillBeBooked() const = 0;
    virtual QString chooseWork() const = 0;
    virtual QString notBookedWithoutChoice() const = 0;
    // Shown instead when no connector is configured at all.
    virtual QString timerWithoutMultipress() const = 0;

    // The texts of the nearest localization scope above `position`; they must exist.
    static const QorUiText& of(const QWidget* position);
    // The delegate that supplies these texts ("en" and "nl").
    static std::shared_ptr<const QorLocalizationsDelegate> delegate();
};

// English for "en", Dutch for "nl"; any other language is an error.
std::shared_ptr<const QorUiText> lookupQorUiText(const QLocale& locale);

} // namespace qor

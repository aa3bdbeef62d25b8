#pragma once

#include "qor/ui_kit/localization/QorUiText.h"

namespace qor {

class QorUiTextEn : public QorUiText
{
public:
    QString languageCode() const override { return QStringLiteral("en"); }
    QString toggleSidebar() const override { return QStringLiteral("Toggle sidebar"); }
    QString startNotBooked() const override { return QStringLiteral("Start not booked in MultiPress"); }
    QString pauseNotBooked() const override { return QStringLiteral("Pause not booked in MultiPress"); }
    QString resumeNotBooked() const override { return QStringLiteral("Resume not booked in MultiPress"); }
    QString resetNotBooked() const override { return QStringLiteral("Reset not booked in MultiPress"); }
    QString bookingNoConnection() const override { return QStringLiteral("No connection to MultiPress"); }
    QString bookingNoAnswer() const override { return QStringLiteral("MultiPress did not answer in time"); }
    QString bookingRefused(int status) const override
    {
        return QStringLiteral("MultiPress refused it (status %1)").arg(status);
    }
    QString bookingUnreadable() const override
    {
        return QStringLiteral("MultiPress sent an unreadable reply");
    }
    QString bookingOperationNotOffered() const override
    {
        return QStringLiteral("MultiPress does not list this operation for the employee");
    }
    QString bookingRedirected(int status) const override
    {
        return QStringLiteral("MultiPress answered with a redirect (status %1)").arg(status);
    }
    QString bookingConnectorError(const QString& text) const override
    {
        return QStringLiteral("MultiPress said: %1").arg(text);
    }
    QString bookingsWaiting(int count) const override
    {
        return QStringLiteral("%1 bookings waiting").arg(count);
    }
    QString retry() const override { return QStringLiteral("Retry"); }
    QString skip() const override { return QStringLiteral("Skip"); }
    QString skipQuestion(const QString& time) const override
    {
        return QStringLiteral(
                   "Give up the booking of %1? MultiPress will not get it; the bookings behind it go on.")
            .arg(time);
    }
    QString keepBooking() const override { return QStringLiteral("Keep"); }
    QString nothingWillBeBooked() const override
    {
        return QStringLiteral("Nothing will be booked in MultiPress without an employee and an operation");
    }
    QString chooseWork() const override { return QStringLiteral("Choose"); }
    QString notBookedWithoutChoice() const override
    {
        return QStringLiteral("Not booked: no employee/operation chosen");
    }
    QString timerWithoutMultipress() const override
    {
        return QStringLiteral("The timer runs without MultiPress");
    }
};

} // namespace qor

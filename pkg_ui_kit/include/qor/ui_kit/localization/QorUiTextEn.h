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
    QString bookingsWaiting(int count) const override
    {
        return QStringLiteral("%1 bookings waiting").arg(count);
    }
    QString retry() const override { return QStringLiteral("Retry"); }
    QString skip() const override { return QStringLiteral("Skip"); }
    QString timerWithoutMultipress() const override
    {
        return QStringLiteral("The timer runs without MultiPress");
    }
};

} // namespace qor

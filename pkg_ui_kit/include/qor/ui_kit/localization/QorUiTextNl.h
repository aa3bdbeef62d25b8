#pragma once

#include "qor/ui_kit/localization/QorUiText.h"

namespace qor {

class QorUiTextNl : public QorUiText
{
public:
    QString languageCode() const override { return QStringLiteral("nl"); }
    QString toggleSidebar() const override { return QStringLiteral("Zijbalk omschakelen"); }
    QString startNotBooked() const override { return QStringLiteral("Start niet geboekt in MultiPress"); }
    QString pauseNotBooked() const override { return QStringLiteral("Pauze niet geboekt in MultiPress"); }
    QString resumeNotBooked() const override
    {
        return QStringLiteral("Hervatten niet geboekt in MultiPress");
    }
    QString resetNotBooked() const override { return QStringLiteral("Reset niet geboekt in MultiPress"); }
    QString bookingNoConnection() const override { return QStringLiteral("Geen verbinding met MultiPress"); }
    QString bookingNoAnswer() const override { return QStringLiteral("MultiPress antwoordde niet op tijd"); }
    QString bookingRefused(int status) const override
    {
        return QStringLiteral("MultiPress weigerde het (status %1)").arg(status);
    }
    QString bookingUnreadable() const override
    {
        return QStringLiteral("MultiPress gaf een onleesbaar antwoord");
    }
    QString bookingOperationNotOffered() const override
    {
        return QStringLiteral("MultiPress kent deze bewerking niet voor de medewerker");
    }
    QString bookingRedirected(int status) const override
    {
        return QStringLiteral("MultiPress antwoordde met een omleiding (status %1)").arg(status);
    }
    QString bookingConnectorError(const QString& text) const override
    {
        return QStringLiteral("MultiPress meldde: %1").arg(text);
    }
    QString bookingsWaiting(int count) const override
    {
        return QStringLiteral("%1 boekingen wachten").arg(count);
    }
    QString retry() const override { return QStringLiteral("Opnieuw"); }
    QString skip() const override { return QStringLiteral("Overslaan"); }
    QString skipQuestion(const QString& time) const override
    {
        return QStringLiteral(
                   "De boeking van %1 opgeven? MultiPress krijgt hem niet; de boekingen erachter gaan door.")
            .arg(time);
    }
    QString keepBooking() const override { return QStringLiteral("Houden"); }
    QString nothingWillBeBooked() const override
    {
        return QStringLiteral("Zonder medewerker en bewerking wordt niets in MultiPress geboekt");
    }
    QString chooseWork() const override { return QStringLiteral("Kiezen"); }
    QString notBookedWithoutChoice() const override
    {
        return QStringLiteral("Niet geboekt: geen medewerker/bewerking gekozen");
    }
    QString timerWithoutMultipress() const override
    {
        return QStringLiteral("De timer loopt zonder MultiPress");
    }
};

} // namespace qor

/*
 * Supplies the same set of texts in Dutch, again from literals in the code and without a
 * catalogue. Each text is a whole sentence or label with its own markers, because Dutch word order
 * can put the inserted value in the middle. Callers pass times and paths already formatted;
 * nothing here adapts them to the language. A text added to the English class needs its
 * counterpart here to keep the two sets equal.
 */
#pragma once

#include "qor/app/DesktopText.h"

namespace qor {

class DesktopTextNl : public DesktopText
{
public:
    QString languageCode() const override { return QStringLiteral("nl"); }

    QString workDayComplete() const override { return QStringLiteral("Werkdag voltooid"); }
    QString workDayCompleteBody(const QString& worked) const override
    {
        // Only the time is variable, and it is inserted as given: "08:02" gives "Gewerkte tijd:
        // 08:02. Vanaf nu telt het als overwerk."
        return QStringLiteral("Gewerkte tijd: %1. Vanaf nu telt het als overwerk.").arg(worked);
    }

    QString start() const override { return QStringLiteral("Starten"); }
    QString pause() const override { return QStringLiteral("Pauzeren"); }
    QString resume() const override { return QStringLiteral("Hervatten"); }
    QString showWindow() const override { return QStringLiteral("Venster tonen"); }
    QString about() const override { return QStringLiteral("Over"); }

    QString readyToStart() const override { return QStringLiteral("Klaar om te beginnen"); }
    QString working() const override { return QStringLiteral("Aan het werk"); }
    QString paused() const override { return QStringLiteral("Werk gepauzeerd"); }
    QString worked(const QString& time) const override { return QStringLiteral("Gewerkt: %1").arg(time); }
    QString remaining(const QString& time) const override
    {
        return QStringLiteral("Resterend: %1").arg(time);
    }
    QString overtime(const QString& time) const override { return QStringLiteral("Overwerk: %1").arg(time); }

    // The user is addressed with the informal "je" here and in the clock and saving messages
    // below, so a new text should keep that form.
    QString checkYourTime() const override { return QStringLiteral("Controleer je tijd"); }
    QString sleptWhileRunning(const QString& from, const QString& to) const override
    {
        // The order of the arguments matters: "12:10" and "13:05" read as "van 12:10 tot 13:05".
        // Swapped arguments would still give a well-formed but false sentence.
        return QStringLiteral("De computer sliep van %1 tot %2 terwijl de timer liep.").arg(from, to);
    }
    QString countAsWork() const override { return QStringLiteral("Als werk tellen"); }
    QString ranSince(const QString& since) const override
    {
        return QStringLiteral("De timer loopt al sinds %1.").arg(since);
    }
    QString keepRunning() const override { return QStringLiteral("Laten lopen"); }
    QString pauseAt(const QString& time) const override { return QStringLiteral("Pauzeren om %1").arg(time); }
    QString clockBehind(const QString& saved) const override
    {
        // The space that ends the first literal separates "timer" from "blijft" once the pieces
        // are joined.
        return QStringLiteral("De klok van de computer loopt achter op je opgeslagen werk van %1. De timer "
                              "blijft gepauzeerd tot de klok klopt.")
            .arg(saved);
    }
    QString timeNotSaved() const override { return QStringLiteral("Je tijd kon niet worden opgeslagen"); }
    QString bookingsNotSaved() const override
    {
        return QStringLiteral("Je wachtende boekingen konden niet worden opgeslagen");
    }
    QString settingsNotSaved() const override
    {
        return QStringLiteral("Je instellingen konden niet worden opgeslagen");
    }
    QString diskFull(const QString& path) const override
    {
        return QStringLiteral("de schijf is vol (%1)").arg(path);
    }
    QString noPermission(const QString& path) const override
    {
        // The path stands before the verb, so this text cannot be built by appending the path to a
        // fixed beginning.
        return QStringLiteral("geen toestemming om %1 te schrijven").arg(path);
    }
    QString notWritten(const QString& path) const override
    {
        return QStringLiteral("kan %1 niet schrijven").arg(path);
    }
};

} // namespace qor

#pragma once

#include "qor/app/DesktopText.h"

namespace qor {

class DesktopTextEn : public DesktopText
{
public:
    QString languageCode() const override { return QStringLiteral("en"); }

    QString workDayComplete() const override { return QStringLiteral("Work day complete"); }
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
    QString timeNotSaved() const override { return QStringLiteral("Your time could not be saved"); }
    QString bookingsNotSaved() const override
    {
        return QStringLiteral("Your waiting bookings could not be saved");
    }
    QString settingsNotSaved() const override { return QStringLiteral("Your settings could not be saved"); }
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

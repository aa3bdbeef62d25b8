#pragma once

#include "qor/app/WorkHoursSummary.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace qor {

// The texts of a day's figures that the "My hours" page and its CSV export share.
class WorkHoursText
{
public:
    // "08:00"; a time on a later day than `day` says how many days later, "06:30 +1". Empty when absent.
    static QString time(const std::optional<QDateTime>& at, QDate day);
    // The last stop's time, or "running" / "paused" while the timer's period is still open.
    static QString lastStop(const WorkHoursSummary::Day& day);
    // "1 line could not be used", "3 lines could not be used".
    static QString unusableLines(int count);
};

} // namespace qor

#pragma once

#include "qor/app/WorkHoursSummary.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

namespace qor {

// Days of hours worked as a CSV file a spreadsheet opens in the user's locale: a header row, then
// one row per day with its date, first start, last stop, the time worked in minutes, as h:mm and
// in hours, and the difference to the work day in minutes and as h:mm. Where the locale writes
// a decimal comma the fields are separated by ";", else by ",".
class WorkHoursCsv
{
public:
    static QByteArray format(const std::vector<WorkHoursSummary::Day>& days, const QLocale& locale);
    // Replaces the file at path as a whole; throws QorFileError when it cannot be written, and
    // then an earlier file stays as it was.
    static void save(const QString& path, const std::vector<WorkHoursSummary::Day>& days,
                     const QLocale& locale);
};

} // namespace qor

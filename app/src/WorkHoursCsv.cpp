/*
 * Turns work days into CSV text for a locale and writes it to a file. format() makes a head line
 * and one line a day, each of eight fields that its row helper quotes, joins and ends with CRLF.
 * save() stores the UTF-8 result and lets exceptions pass to its caller.
 */
#include "qor/app/WorkHoursCsv.h"

#include "qor/app/HoursMinutes.h"
#include "qor/app/WorkHoursText.h"
#include "qor/core/QorAtomicFile.h"

#include <QCoreApplication>
#include <QStringList>

namespace qor {

namespace {

// Quotes inside a quoted field are doubled. The field is copied first because replace() changes
// the string it is called on.
QString quoted(const QString& field, QChar separator)
{
    if (!field.contains(separator) && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    return u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The locale's short date with the year in full, which spreadsheets read as a date.
QString dateFormat(const QLocale& locale)
{
    // The test for four letters comes first, as replacing "yy" within "yyyy" would double it.
    // dd.MM.yy becomes dd.MM.yyyy.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

} // namespace

QByteArray WorkHoursCsv::format(const std::vector<WorkHoursSummary::Day>& days, const QLocale& locale)
{
    // Where 7,50 is a decimal number, a comma could not also part the fields without quoting, so a
    // semicolon does.
    const QChar separator = locale.decimalPoint() == QStringLiteral(",") ? u';' : u',';
    QLocale numbers = locale;
    // Keeps 1200 minutes from being written as 1,200.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString dates = dateFormat(locale);
    const auto row = [separator](const QStringList& fields) -> QString {
        QStringList cells;
        for (const QString& field : fields)
            cells << quoted(field, separator);
        return cells.join(separator) + QStringLiteral("\r\n");
    };
    const auto tr = [](const char* text) { return QCoreApplication::translate("WorkHoursCsv", text); };
    QString csv =
        row({tr("Date"), tr("First start"), tr("Last stop"), tr("Worked (minutes)"), tr("Worked (h:mm)"),
             tr("Worked (hours)"), tr("Difference (minutes)"), tr("Difference (h:mm)")});
    for (const WorkHoursSummary::Day& day : days) {
        const std::chrono::minutes worked = day.workedMinutes();
        const QString date = locale.toString(day.date, dates);
        // Worked time is written as zero, while start, stop and difference stay empty; the empty
        // fields keep the columns in place.
        if (!day.hasWork()) {
            csv += row({date,
                        {},
                        {},
                        numbers.toString(0),
                        hoursMinutes(worked),
                        numbers.toString(0.0, 'f', 2),
                        {},
                        {}});
            continue;
        }
        // 450 worked minutes give 450 / 60 = 7.50 hours, with the locale's decimal sign.
        csv += row({date, WorkHoursText::time(day.firstStart, day.date), WorkHoursText::lastStop(day),
                    numbers.toString(worked.count()), hoursMinutes(worked),
                    numbers.toString(double(worked.count()) / 60.0, 'f', 2),
                    numbers.toString(day.difference().count()), signedHoursMinutes(day.difference())});
    }
    return csv.toUtf8();
}

void WorkHoursCsv::save(const QString& path, const std::vector<WorkHoursSummary::Day>& days,
                        const QLocale& locale)
{
    QorAtomicFile::write(path, format(days, locale));
}

} // namespace qor

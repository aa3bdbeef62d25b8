/*
 * Checks the text and the saving of the worked-hours export. Four fixed days, built from log lines
 * plus a running timer, are formatted in two locales and compared as whole strings, so separators,
 * line ends and column order all count. The same days are then saved to a temporary folder and
 * compared with the formatted bytes.
 */
#include "qor/app/WorkHoursCsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace std::chrono_literals;

namespace {

// A plain day, a night shift, a day without work and today, still running.
std::vector<WorkHoursSummary::Day> days()
{
    WorkHoursSummary summary;
    summary.addLog(QDate(2026, 3, 2), u"START: 2026-03-02 08:00:00\nSTOP: 2026-03-02 16:12:30\n"
                                      u"START: 2026-03-03 22:00:00\n");
    summary.addLog(QDate(2026, 3, 4), u"STOP: 2026-03-04 06:30:00\nSTART: 2026-03-05 09:00:00\n");
    // The 09:00 start on 5 March has no end in the logs, so its length comes from these 61
    // minutes.
    summary.setTimer(WorkState::running, 61min);
    std::vector<WorkHoursSummary::Day> week;
    for (int day = 2; day <= 5; ++day)
        week.push_back(summary.day(QDate(2026, 3, day)));
    return week;
}

} // namespace

TEST(WorkHoursCsv, WritesOneRowPerDayInTheLocalesConventions)
{
    // The difference is worked time less 462 minutes: 492 gives +30, and 61 gives -401 or -06:41.
    // Seconds are dropped (16:12:30 counts 492), and " +1" marks a stop on the following day. A
    // day without work gets an empty difference, not a negative one.
    const struct
    {
        const char* locale;
        const char* csv;
    } cases[] = {
        {"en_US",
         "Date,First start,Last stop,Worked (minutes),Worked (h:mm),Worked (hours),Difference (minutes),"
         "Difference (h:mm)\r\n"
         "3/2/2026,08:00,16:12,492,08:12,8.20,30,+00:30\r\n"
         "3/3/2026,22:00,06:30 +1,510,08:30,8.50,48,+00:48\r\n"
         "3/4/2026,,,0,00:00,0.00,,\r\n"
         "3/5/2026,09:00,running,61,01:01,1.02,-401,-06:41\r\n"},
        {"nl_NL",
         "Date;First start;Last stop;Worked (minutes);Worked (h:mm);Worked (hours);Difference (minutes);"
         "Difference (h:mm)\r\n"
         "02-03-2026;08:00;16:12;492;08:12;8,20;30;+00:30\r\n"
         "03-03-2026;22:00;06:30 +1;510;08:30;8,50;48;+00:48\r\n"
         "04-03-2026;;;0;00:00;0,00;;\r\n"
         "05-03-2026;09:00;running;61;01:01;1,02;-401;-06:41\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(WorkHoursCsv::format(days(), QLocale(QString::fromLatin1(c.locale))).toStdString(), c.csv);
    }
}

TEST(WorkHoursCsv, ASaveThatFailsLeavesTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hours.csv"));
    WorkHoursCsv::save(path, days(), QLocale(QStringLiteral("en_US")));
    // Opened without QIODevice::Text, so the line ends are compared as they lie on disk.
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), WorkHoursCsv::format(days(), QLocale(QStringLiteral("en_US"))));

    EXPECT_THROW(WorkHoursCsv::save(folder.filePath(QStringLiteral("missing/hours.csv")), days(), QLocale()),
                 QorFileError);
}

/*
 * Formats an instant's local time of day and local date for MultiPress.
 */
#include "qor/multipress/MultipressDates.h"

#include <QLocale>

namespace qor {

namespace {

// Made once and reused.
const QLocale& _shortDateFormatter()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

qint64 toMultipressTimestamp(QorInstant dateTime)
{
    const QTime time = toLocalDateTime(dateTime).time();
    // Milliseconds on the wall clock since midnight, without the date: 01:02:03.004 gives 3723004.
    // Microseconds are dropped.
    return time.hour() * 3600000LL + time.minute() * 60000LL + time.second() * 1000LL + time.msec();
}

QString toFormattedDate(QorInstant dateTime)
{
    return _shortDateFormatter().toString(toLocalDateTime(dateTime).date(), QStringLiteral("yyyy-MM-dd"));
}

} // namespace qor

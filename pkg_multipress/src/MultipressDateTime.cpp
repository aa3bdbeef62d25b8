/*
 * Reads ISO 8601 date-times into an instant plus a flag for UTC, and writes them back. A text with
 * Z or an offset becomes UTC; one without is local time and is written without a suffix, so that
 * parse reads it as local again.
 */
#include "qor/multipress/MultipressDateTime.h"

#include "qor/multipress/MultipressJsonException.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace qor {

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// 100,000,000 days either side of 1970, as far as date-times of records go.
constexpr qint64 kMaxMilliseconds = 8'640'000'000'000'000;

QString formatIso(const QDateTime& dateTime, int microsecond, bool utc)
{
    QString text = dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Padded to three digits behind the milliseconds: 123 ms and 7 microseconds give ".123007",
    // while zero leaves ".123".
    if (microsecond != 0)
        text += QStringLiteral("%1").arg(microsecond, 3, 10, QLatin1Char('0'));
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

} // namespace

MultipressDateTime MultipressDateTime::parse(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        throw MultipressJsonException("Invalid date-time");
    // Groups that did not match read as 0, so a date alone means midnight. The pattern only checks
    // digits; a month of 13 is caught by isValid.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        throw MultipressJsonException("Invalid date-time");
    // The fraction is read to the microsecond; further digits are dropped.
    const qint64 fraction = match.captured(7).left(6).leftJustified(6, QLatin1Char('0')).toLongLong();

    const bool utc = !match.captured(8).isEmpty();
    // The offset is subtracted to reach UTC: 12:00+02:00 has 120 minutes and becomes 10:00Z. The
    // offset itself is not kept.
    qint64 offsetMinutes = 0;
    if (!match.captured(9).isEmpty()) {
        offsetMinutes = match.captured(10).toInt() * 60 + match.captured(11).toInt();
        if (match.captured(9) == QLatin1Char('-'))
            offsetMinutes = -offsetMinutes;
    }
    const qint64 ms =
        utc ? QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch() - offsetMinutes * 60000
            : QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
    // Six-digit years reach beyond what an instant holds to the microsecond.
    if (ms > kMaxMilliseconds || ms < -kMaxMilliseconds)
        throw MultipressJsonException("Invalid date-time");
    // ms holds whole seconds, so the fraction is added in full: ".5" is padded to 500000
    // microseconds.
    return MultipressDateTime(QorInstant(milliseconds(ms)) + microseconds(fraction), utc);
}

QString MultipressDateTime::toIso8601String() const
{
    const int microsecond = microsecondOf(_instant);
    if (!_utc)
        return formatIso(toLocalDateTime(_instant), microsecond, false);
    // Rounds down, not towards zero, for times before 1970: -1 microsecond is -1 ms plus 999
    // microseconds.
    const auto ms = std::chrono::floor<milliseconds>(_instant.time_since_epoch()).count();
    return formatIso(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()), microsecond, true);
}

} // namespace qor

/*
 * Words the times and remarks of a day's work hours for display, with the fixed phrases going
 * through Qt's translation.
 */
#include "qor/app/WorkHoursText.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WorkHoursText", text);
}

} // namespace

QString WorkHoursText::time(const std::optional<QDateTime>& at, QDate day)
{
    if (!at)
        return {};
    const QString clock = at->toString(QStringLiteral("HH:mm"));
    // Counted from the day the work belongs to, so a stop at 01:30 the next morning reads "01:30
    // +1".
    const qint64 later = day.daysTo(at->date());
    return later > 0 ? clock + QStringLiteral(" +") + QString::number(later) : clock;
}

QString WorkHoursText::lastStop(const WorkHoursSummary::Day& day)
{
    // An open period shows its state in place of a stop time.
    switch (day.timer) {
    case WorkState::running:
        return tr("running");
    case WorkState::paused:
        return tr("paused");
    case WorkState::idle:
        break;
    }
    return time(day.lastStop, day.date);
}

QString WorkHoursText::unusableLines(int count)
{
    // Spelled out for one: English needs no plural rules loaded that way.
    return count == 1 ? tr("1 line could not be used") : tr("%1 lines could not be used").arg(count);
}

} // namespace qor

#include "qor/core/QorTime.h"

namespace qor {

using std::chrono::floor;
using std::chrono::microseconds;
using std::chrono::milliseconds;

QorClock systemClock()
{
    return [] { return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now()); };
}

QDateTime toLocalDateTime(QorInstant instant)
{
    const auto ms = floor<milliseconds>(instant.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

QorInstant fromLocalDateTime(const QDateTime& dateTime)
{
    return QorInstant(milliseconds(dateTime.toMSecsSinceEpoch()));
}

int microsecondOf(QorInstant instant)
{
    const auto sinceEpoch = instant.time_since_epoch();
    return static_cast<int>((sinceEpoch - floor<milliseconds>(sinceEpoch)).count());
}

} // namespace qor

#pragma once

#include "qor/core/QorTime.h"

#include <QDateTime>

namespace qor::test {

// An instant on the local clock at `time` of `date`.
inline QorInstant at(QDate date, QTime time)
{
    return fromLocalDateTime(QDateTime(date, time));
}

// The same on 2 March 2026, the day most tests run on.
inline QorInstant at(QTime time)
{
    return at(QDate(2026, 3, 2), time);
}

} // namespace qor::test

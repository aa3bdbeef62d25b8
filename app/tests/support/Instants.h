#pragma once

#include "qor/core/QorTime.h"

#include <QDateTime>

namespace qor::test {

// An instant on the local clock at `time` of `date`, the day most tests run on by default.
inline QorInstant at(QDate date, QTime time)
{
    return fromLocalDateTime(QDateTime(date, time));
}

inline QorInstant at(QTime time)
{
    return at(QDate(2026, 3, 2), time);
}

} // namespace qor::test

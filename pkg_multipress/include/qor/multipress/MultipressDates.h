#pragma once

#include "qor/core/QorTime.h"

#include <QString>

namespace qor {

// Milliseconds since the local midnight of dateTime; the microseconds are dropped.
qint64 toMultipressTimestamp(QorInstant dateTime);

// The local date as "yyyy-MM-dd".
QString toFormattedDate(QorInstant dateTime);

} // namespace qor

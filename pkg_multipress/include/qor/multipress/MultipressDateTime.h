#pragma once

#include "qor/core/QorTime.h"

#include <QString>

namespace qor {

// A date-time of a connector record: an instant shown in local time, or in UTC when the text
// it was read from had a zone.
class MultipressDateTime
{
public:
    MultipressDateTime(QorInstant instant, bool utc = false) : _instant(instant), _utc(utc) {}

    QorInstant instant() const { return _instant; }
    bool isUtc() const { return _utc; }

    // A date alone, or a date and a time joined by "T" or a blank, each with or without a
    // fraction of seconds and a zone ("Z", "+01:00"); throws MultipressJsonException otherwise.
    static MultipressDateTime parse(const QString& text);

    // 2026-02-17T10:15:20.123, then three more digits when the microseconds are not zero, and
    // "Z" for a UTC value.
    QString toIso8601String() const;

    bool operator==(const MultipressDateTime&) const = default;

private:
    QorInstant _instant;
    bool _utc;
};

} // namespace qor

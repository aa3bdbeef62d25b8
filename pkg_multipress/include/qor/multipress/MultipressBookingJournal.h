#pragma once

#include "qor/multipress/MultipressBooking.h"

#include <QString>
#include <vector>

namespace qor {

// The bookings that have not reached the connector yet, in order, kept in one small JSON file
// so that they survive a restart. The file is replaced whole and atomically, and removed once
// nothing waits.
class MultipressBookingJournal
{
public:
    explicit MultipressBookingJournal(QString path);

    const QString& path() const { return _path; }

    // None when there is no journal. A journal that cannot be read is moved aside, so that it
    // is neither lost nor read again, and the throw says where it went.
    std::vector<MultipressBooking> read() const;
    // Throws when the journal cannot be written, and when a journal that cannot be read is in its
    // place: that one is neither written over nor removed.
    void write(const std::vector<MultipressBooking>& bookings) const;

private:
    [[noreturn]] void _moveAside(const QString& reason) const;

    QString _path;
};

} // namespace qor

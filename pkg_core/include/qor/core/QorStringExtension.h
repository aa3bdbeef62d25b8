#pragma once

#include <QString>
#include <optional>

namespace qor {

bool isBlank(const QString& s);
// trimMid, then white space removed at both ends.
QString trimAll(const QString& s);
// Runs of two or more blanks become one blank; tabs and line feeds stay.
QString trimMid(const QString& s);
// The part before / after the first separator; all of s when it does not occur.
QString beforeFirst(const QString& s, const QString& separator);
QString afterFirst(const QString& s, const QString& separator);
// From start up to end (exclusive, capped at the length); no end means to the end.
QString getRange(const QString& s, int start, std::optional<int> end = std::nullopt);
// Negative indices count from the end; an empty result when start is not before end.
QString stringSlice(const QString& s, int start, std::optional<int> end = std::nullopt);
QString removeTrailing(const QString& s, const QString& suffix);
// Control characters (C0, DEL, C1) written as \xNN, so text from outside cannot steer a terminal.
QString escapedControls(const QString& s);
// Control characters left out and the rest cut to at most maxLength characters, an ellipsis
// marking the cut: text from outside, fit for one line of the screen.
QString plainLine(const QString& s, qsizetype maxLength);
// The number with a leading zero when it has one digit, as clocks and dates show it: 7 gives "07".
QString twoDigits(qint64 value);
// A floating-point number, else an integer, else a byte size ("1 KB"), else defaultValue.
double toDouble(const QString& s, double defaultValue = 0);

} // namespace qor

/*
 * Text helpers that trim, cut by separator or index, read numbers leniently and prepare text for
 * display on one line. Positions and lengths count UTF-16 units, not visible characters.
 */
#include "qor/core/QorStringExtension.h"

#include "qor/core/QorIntExtension.h"

#include <algorithm>

namespace qor {

bool isBlank(const QString& s)
{
    return trimAll(s).isEmpty();
}

QString trimAll(const QString& s)
{
    // Runs of spaces shrink to one before the ends are trimmed; tabs inside the text stay.
    return trimMid(s).trimmed();
}

QString trimMid(const QString& s)
{
    QString result;
    result.reserve(s.size());
    for (const QChar c : s) {
        if (c == u' ' && result.endsWith(u' '))
            continue;
        result += c;
    }
    return result;
}

QString beforeFirst(const QString& s, const QString& separator)
{
    const qsizetype at = s.indexOf(separator);
    // Without the separator the whole text comes back, here and in afterFirst(). With "=", "a=b=c"
    // gives "a" here and "b=c" there.
    return at < 0 ? s : s.left(at);
}

QString afterFirst(const QString& s, const QString& separator)
{
    const qsizetype at = s.indexOf(separator);
    return at < 0 ? s : s.mid(at + separator.size());
}

QString getRange(const QString& s, int start, std::optional<int> end)
{
    const qsizetype stop = std::min<qsizetype>(end.value_or(s.size()), s.size());
    return s.mid(start, stop - start);
}

QString stringSlice(const QString& s, int start, std::optional<int> end)
{
    const int n = static_cast<int>(s.size());
    // Negative positions count from the end: for "abcdef", -3 and -1 become 3 and 5, which gives
    // "de".
    if (start < 0)
        start += n;
    int stop = n;
    if (end) {
        stop = *end < 0 ? *end + n : *end;
        stop = std::min(stop, n);
    }
    // A start still negative lies before the text: -5 on "abc" gives -2, then 0.
    start = std::max(start, 0);
    // A reversed range must stop here, as mid() takes a length of -1 to mean "up to the end".
    return start < stop ? getRange(s, start, stop) : QString();
}

QString removeTrailing(const QString& s, const QString& suffix)
{
    // Removes one suffix only: "a//" without "/" is "a/".
    return s.endsWith(suffix) ? s.chopped(suffix.size()) : s;
}

double toDouble(const QString& s, double defaultValue)
{
    bool ok = false;
    const QString trimmed = s.trimmed();
    // Decimal comes first, so "010" is 10 and not octal 8.
    if (const double value = trimmed.toDouble(&ok); ok)
        return value;
    // Base 0 also reads "0x" hexadecimal integers.
    if (const qlonglong value = trimmed.toLongLong(&ok, 0); ok)
        return static_cast<double>(value);
    // Last come sizes with a unit: "1.5K" gives 1500 and "2KiB" gives 2048.
    if (const auto bytes = tryParseBytes(s))
        return static_cast<double>(*bytes);
    return defaultValue;
}

QString escapedControls(const QString& s)
{
    QString result;
    result.reserve(s.size());
    for (const QChar c : s) {
        // A line feed becomes "\x0A". Backslashes are not escaped, so the result cannot be turned
        // back reliably.
        if (c.category() == QChar::Other_Control)
            result += QStringLiteral("\\x") +
                      QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString plainLine(const QString& s, qsizetype maxLength)
{
    QString result;
    for (const QChar c : s) {
        // Controls are dropped without a space in their place: "a", line feed, "b" becomes "ab".
        if (c.category() != QChar::Other_Control)
            result += c;
    }
    result = result.trimmed();
    if (result.size() <= maxLength)
        return result;
    // One place is kept for the ellipsis: "abcdefg" with a limit of 5 becomes "abcd" and the
    // ellipsis.
    qsizetype cut = std::max<qsizetype>(maxLength - 1, 0);
    // Never half of a surrogate pair.
    if (cut > 0 && result.at(cut - 1).isHighSurrogate())
        --cut;
    return result.left(cut) + QChar(0x2026);
}

QString twoDigits(qint64 value)
{
    // Built directly: clocks call this several times a second.
    QString text = QString::number(value);
    // 7 becomes "07", while 123 and -5 stay as they are.
    if (text.size() < 2)
        text.prepend(QLatin1Char('0'));
    return text;
}

} // namespace qor

#include "qor/core/QorIntExtension.h"

#include "qor/core/QorStringExtension.h"

#include <algorithm>
#include <cmath>

namespace qor {

const QRegularExpression& reDouble()
{
    static const QRegularExpression re(QStringLiteral(R"(([+-]?\d*\.?\d+(?:[eE][+-]?\d+)?))"));
    return re;
}

std::optional<std::int64_t> tryParseBytes(const QString& s)
{
    // No number without a digit; an empty text (a value never stored) is the common case.
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const QRegularExpressionMatch match = reDouble().match(s);
    if (!match.hasMatch())
        return std::nullopt;
    const QString number = match.captured(1).trimmed();
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QString unit = afterFirst(s, number).trimmed();
    if (unit.isEmpty())
        return std::nullopt;
    const double base = unit.toLower().contains(u'i') ? 1024 : 1000;
    const qsizetype power = QStringLiteral("BKMGTPEZY").indexOf(unit.front().toUpper());
    if (power < 0)
        return std::nullopt;
    const double bytes = std::trunc(value * std::pow(base, static_cast<double>(power)));
    // Beyond 64 bits there is no count to give.
    if (!(std::fabs(bytes) < 9.2233720368547758e18))
        return std::nullopt;
    return static_cast<std::int64_t>(bytes);
}

} // namespace qor

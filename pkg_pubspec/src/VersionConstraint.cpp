/*
 * Parses a version constraint into an optional lower and an optional upper bound, and tests
 * versions against them. The parser tries "any", a caret range, a single version and then a run of
 * comparison operators, with takeVersion consuming the remaining text as it goes. Malformed text
 * ends in a VersionFormatException.
 */
#include "qor/pubspec/VersionConstraint.h"

#include "qor/pubspec/VersionFormatException.h"

#include <QRegularExpression>

namespace qor {
namespace {

const QRegularExpression& versionStart()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\d+\.\d+\.\d+(?:-[0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*)?)"
                       R"((?:\+[0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*)?)"));
    return pattern;
}

// Reads the version at the start of rest and removes it (and the blanks after it) from rest.
std::optional<SemanticVersion> takeVersion(QString& rest)
{
    const auto match = versionStart().match(rest);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern limits no digit counts, so this can still throw when a number exceeds 64 bits.
    const SemanticVersion version = SemanticVersion::parse(match.captured());
    // Trimming here lets callers test for leftover text with isEmpty alone.
    rest = rest.mid(match.capturedLength()).trimmed();
    return version;
}

} // namespace

VersionConstraint::VersionConstraint() : _text(QStringLiteral("any"))
{}

VersionConstraint VersionConstraint::parse(const QString& text)
{
    const auto fail = [&text](const QString& reason) {
        return VersionFormatException(QStringLiteral("Could not parse version \"%1\". %2").arg(text, reason));
    };
    VersionConstraint constraint;
    constraint._text = text;
    QString rest = text.trimmed();
    if (rest == QLatin1String("any"))
        return constraint;

    if (rest.startsWith(QLatin1Char('^'))) {
        rest = rest.mid(1).trimmed();
        const auto version = takeVersion(rest);
        // A caret range stands alone: "^1.2.3 <1.5.0" leaves "<1.5.0" over and is refused.
        if (!version || !rest.isEmpty())
            throw fail(QStringLiteral("Expected a version after \"^\"."));
        constraint._min = *version;
        constraint._includeMin = true;
        // For "^1.2.3" the bounds are 1.2.3 and 2.0.0, for "^0.3.1" they are 0.3.1 and 0.4.0.
        constraint._max = version->nextBreaking();
        return constraint;
    }

    if (const auto exact = takeVersion(rest)) {
        if (!rest.isEmpty())
            throw fail(QStringLiteral("Unknown text at \"%1\".").arg(rest));
        // One version is a range whose two inclusive ends meet. Since build parts count in
        // comparisons, "1.2.3" does not allow 1.2.3+4.
        constraint._min = constraint._max = *exact;
        constraint._includeMin = constraint._includeMax = true;
        return constraint;
    }

    // Blank text is an error; a constraint without bounds has to be spelled "any".
    if (rest.isEmpty())
        throw fail(QStringLiteral("Expected a version."));
    // Each round removes one operator and its version, so the loop ends. From ">=1.2.0 <2.0.0" the
    // first round leaves "<2.0.0"; the bounds may come in either order.
    while (!rest.isEmpty()) {
        // The two-character operators are tested first, since ">=" also starts with ">" and would
        // leave a stray "=".
        const int operatorLength =
            rest.startsWith(QLatin1String(">=")) || rest.startsWith(QLatin1String("<=")) ? 2
            : rest.startsWith(QLatin1Char('>')) || rest.startsWith(QLatin1Char('<'))     ? 1
                                                                                         : 0;
        if (operatorLength == 0)
            throw fail(QStringLiteral("Unknown text at \"%1\".").arg(rest));
        const QString op = rest.left(operatorLength);
        rest = rest.mid(operatorLength).trimmed();
        const auto version = takeVersion(rest);
        if (!version)
            throw fail(QStringLiteral("Expected a version after \"%1\".").arg(op));
        const bool inclusive = operatorLength == 2;
        if (op.startsWith(QLatin1Char('>'))) {
            if (constraint._min)
                throw fail(QStringLiteral("A lower bound may be given only once."));
            constraint._min = *version;
            constraint._includeMin = inclusive;
        } else {
            if (constraint._max)
                throw fail(QStringLiteral("An upper bound may be given only once."));
            constraint._max = *version;
            constraint._includeMax = inclusive;
        }
    }
    return constraint;
}

bool VersionConstraint::allows(const SemanticVersion& version) const
{
    // A missing bound does not limit its side. Pre-releases follow the plain ordering, so "<2.0.0"
    // allows 2.0.0-beta.
    if (_min && (_includeMin ? version < *_min : version <= *_min))
        return false;
    if (_max && (_includeMax ? version > *_max : version >= *_max))
        return false;
    return true;
}

} // namespace qor

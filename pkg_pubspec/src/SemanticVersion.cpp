/*
 * Parses versions of the form major.minor.patch with optional pre-release and build parts, and
 * orders them. Parsing splits both optional parts into number or text identifiers, and the
 * comparison walks these lists only when the three numbers tie. The source text is stored beside
 * the parsed values and takes no part in comparisons.
 */
#include "qor/pubspec/SemanticVersion.h"

#include "qor/pubspec/VersionFormatException.h"

#include <QRegularExpression>
#include <limits>

namespace qor {
namespace {

const QRegularExpression& versionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d+)\.(\d+)\.(\d+)(?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?)"
                       R"((?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?$)"));
    return pattern;
}

std::vector<SemanticVersion::Identifier> splitIdentifiers(const QString& part)
{
    std::vector<SemanticVersion::Identifier> identifiers;
    // Splitting an empty text would give one empty word, not an empty list.
    if (part.isEmpty())
        return identifiers;
    for (const QString& word : part.split(QLatin1Char('.'))) {
        bool isNumber = false;
        const qint64 number = word.toLongLong(&isNumber);
        // Digits too large for 64 bits fail the conversion and are kept as text: "beta.2" gives
        // the text beta and the number 2.
        if (isNumber)
            identifiers.emplace_back(number);
        else
            identifiers.emplace_back(word);
    }
    return identifiers;
}

std::strong_ordering compareIdentifiers(const std::vector<SemanticVersion::Identifier>& a,
                                        const std::vector<SemanticVersion::Identifier>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // A number and a text are ordered by their places in the variant, so reordering its
        // alternatives would change which version is higher.
        if (a[i].index() != b[i].index())
            return a[i].index() <=> b[i].index();
        if (const auto* number = std::get_if<qint64>(&a[i])) {
            if (const auto order = *number <=> std::get<qint64>(b[i]); order != 0)
                return order;
        } else {
            const int order = QString::compare(std::get<QString>(a[i]), std::get<QString>(b[i]));
            if (order != 0)
                return order <=> 0;
        }
    }
    // With all shared identifiers equal, the longer list is higher: 1.0.0-beta comes before
    // 1.0.0-beta.1.
    return a.size() <=> b.size();
}

} // namespace

SemanticVersion::SemanticVersion() : _text(QStringLiteral("0.0.0"))
{}

SemanticVersion::SemanticVersion(qint64 major, qint64 minor, qint64 patch)
    : _major(major), _minor(minor), _patch(patch),
      _text(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch))
{}

SemanticVersion SemanticVersion::parse(const QString& text)
{
    const auto match = versionPattern().match(text);
    bool ok[3] = {false, false, false};
    SemanticVersion version;
    if (match.hasMatch()) {
        version._major = match.captured(1).toLongLong(&ok[0]);
        version._minor = match.captured(2).toLongLong(&ok[1]);
        version._patch = match.captured(3).toLongLong(&ok[2]);
    }
    // The flags stay false without a match and are cleared when a number overflows, so one check
    // covers both failures.
    if (!ok[0] || !ok[1] || !ok[2])
        throw VersionFormatException(QStringLiteral("Could not parse \"%1\".").arg(text));
    version._preRelease = splitIdentifiers(match.captured(4));
    version._build = splitIdentifiers(match.captured(5));
    // Kept as given, so 1.02.0 and 1.2.0 compare equal although their texts differ.
    version._text = text;
    return version;
}

SemanticVersion SemanticVersion::nextBreaking() const
{
    // Picks the number that will be raised: 1.4.2 leads to 2.0.0, 0.3.1 to 0.4.0 and 0.0.3 to
    // 0.1.0.
    const qint64 number = _major > 0 ? _major : _minor;
    // A caret range needs a version above; the largest number has none.
    if (number == std::numeric_limits<qint64>::max())
        throw VersionFormatException(QStringLiteral("No version follows \"%1\".").arg(toString()));
    if (_major > 0)
        return SemanticVersion(_major + 1, 0, 0);
    return SemanticVersion(0, _minor + 1, 0);
}

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const
{
    if (const auto order =
            std::tie(_major, _minor, _patch) <=> std::tie(other._major, other._minor, other._patch);
        order != 0)
        return order;
    // A pre-release comes before its release: 1.0.0-beta is lower than 1.0.0.
    if (isPreRelease() != other.isPreRelease())
        return isPreRelease() ? std::strong_ordering::less : std::strong_ordering::greater;
    if (const auto order = compareIdentifiers(_preRelease, other._preRelease); order != 0)
        return order;
    // The opposite of the pre-release rule: 1.0.0 is lower than 1.0.0+1. Build parts therefore
    // count for equality too.
    if (_build.empty() != other._build.empty())
        return _build.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
    return compareIdentifiers(_build, other._build);
}

bool SemanticVersion::operator==(const SemanticVersion& other) const
{
    // Derived from the ordering so that the two operators cannot disagree.
    return (*this <=> other) == 0;
}

} // namespace qor

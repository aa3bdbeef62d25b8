#pragma once

#include <QString>
#include <compare>
#include <variant>
#include <vector>

namespace qor {

// major.minor.patch with optional pre-release ("-beta.1") and build ("+42") parts. A pre-release
// orders below its release; a build part orders above the same version without one.
class SemanticVersion
{
public:
    // One dot-separated identifier of a pre-release or build part; numbers order below words.
    using Identifier = std::variant<qint64, QString>;

    SemanticVersion(); // 0.0.0
    SemanticVersion(qint64 major, qint64 minor, qint64 patch);

    // Throws VersionFormatException when the text is not a version.
    static SemanticVersion parse(const QString& text);

    qint64 major() const { return _major; }
    qint64 minor() const { return _minor; }
    qint64 patch() const { return _patch; }
    const std::vector<Identifier>& preRelease() const { return _preRelease; }
    const std::vector<Identifier>& build() const { return _build; }
    bool isPreRelease() const { return !_preRelease.empty(); }

    // The text the version was read from.
    const QString& toString() const { return _text; }

    // The first version that is no longer compatible under a caret constraint; throws
    // VersionFormatException when the number to raise is the largest there is.
    SemanticVersion nextBreaking() const;

    std::strong_ordering operator<=>(const SemanticVersion& other) const;
    bool operator==(const SemanticVersion& other) const;

private:
    qint64 _major = 0;
    qint64 _minor = 0;
    qint64 _patch = 0;
    std::vector<Identifier> _preRelease;
    std::vector<Identifier> _build;
    QString _text;
};

} // namespace qor

#pragma once

#include "qor/pubspec/SemanticVersion.h"

#include <QString>
#include <optional>

namespace qor {

// The versions a dependency or environment accepts: "any", an exact version, a caret range
// ("^1.2.3") or an interval of ">=", ">", "<=" and "<" bounds (">=1.0.0 <2.0.0").
class VersionConstraint
{
public:
    VersionConstraint(); // any

    // Throws VersionFormatException when the text is not a constraint.
    static VersionConstraint parse(const QString& text);

    bool allows(const SemanticVersion& version) const;

    // The text the constraint was read from.
    const QString& toString() const { return _text; }

private:
    std::optional<SemanticVersion> _min;
    std::optional<SemanticVersion> _max;
    bool _includeMin = false;
    bool _includeMax = false;
    QString _text;
};

} // namespace qor

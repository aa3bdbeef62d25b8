// Semantic versions and constraints: any text parses or fails with the format error; a parsed
// version reads back equal from its text and orders consistently, and a constraint read back
// from its text allows the same versions.
#include "FuzzCheck.h"
#include "qor/pubspec/VersionConstraint.h"
#include "qor/pubspec/VersionFormatException.h"

using namespace qor;

namespace {

std::optional<SemanticVersion> versionOf(const QString& text)
{
    try {
        return SemanticVersion::parse(text);
    } catch (const VersionFormatException&) {
        return std::nullopt;
    }
}

std::optional<VersionConstraint> constraintOf(const QString& text)
{
    try {
        return VersionConstraint::parse(text);
    } catch (const VersionFormatException&) {
        return std::nullopt;
    }
}

} // namespace

// The input's first line is a version, the second another one, the rest a constraint.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = fuzz::utf8(data, size);
    const std::optional<SemanticVersion> a = versionOf(input.section(u'\n', 0, 0));
    const std::optional<SemanticVersion> b = versionOf(input.section(u'\n', 1, 1));
    const std::optional<VersionConstraint> constraint = constraintOf(input.section(u'\n', 2));
    if (a) {
        fuzz::check(versionOf(a->toString()) == *a, "a version reads back different", a->toString());
        fuzz::check((*a <=> *a) == std::strong_ordering::equal, "a version differs from itself");
        try {
            fuzz::check(a->nextBreaking() > *a, "the next breaking version is not above", a->toString());
        } catch (const VersionFormatException&) {
        }
    }
    if (a && b) {
        fuzz::check((*a < *b) == (*b > *a) && (*a == *b) == (*b == *a),
                    "versions order differently both ways");
        fuzz::check((*a == *b) == ((*a <=> *b) == 0), "equality and order disagree");
    }
    if (constraint) {
        const std::optional<VersionConstraint> reread = constraintOf(constraint->toString());
        fuzz::check(reread.has_value(), "a constraint does not read back", constraint->toString());
        for (const auto& version : {a, b})
            if (version)
                fuzz::check(reread->allows(*version) == constraint->allows(*version),
                            "a constraint reads back different", constraint->toString());
    }
    return 0;
}

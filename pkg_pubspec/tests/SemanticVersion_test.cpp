/*
 * Pins down how versions parse, compare and print, and which versions a constraint admits. The
 * tests loop over tables of literals, turn them into objects through the string parsers, and name
 * the current entry with SCOPED_TRACE so that a failure points at its row. Rejected input has to
 * surface as VersionFormatException, and for versions the message must quote the text as well.
 */
#include "qor/pubspec/SemanticVersion.h"
#include "qor/pubspec/VersionConstraint.h"
#include "qor/pubspec/VersionFormatException.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

SemanticVersion v(const char* text)
{
    return SemanticVersion::parse(QString::fromLatin1(text));
}

TEST(SemanticVersionTest, OrdersReleasesPreReleasesAndBuilds)
{
    // Each version is lower than the next one.
    const char* ascending[] = {
        "0.0.2",      "0.0.3",        "0.0.4-alpha",   "0.0.4-alpha.1", "0.0.4-alpha.beta",
        "0.0.4-beta", "0.0.4-beta.2", "0.0.4-beta.11", "0.0.4-rc.1",    "0.0.4",
        "0.0.4+1",    "0.0.4+2",      "0.1.0",         "1.0.0",         "10.0.0"};
    // Compares neighbours only, so 15 entries give 14 pairs and a new entry must go in its sorted
    // place. "beta.2" before "beta.11" needs numeric parts compared as numbers, and "0.0.4" before
    // "0.0.4+1" puts a release below its own builds.
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(std::string(ascending[i]) + " < " + ascending[i + 1]);
        EXPECT_LT(v(ascending[i]), v(ascending[i + 1]));
        EXPECT_GT(v(ascending[i + 1]), v(ascending[i]));
    }
    EXPECT_EQ(v("1.2.3-beta+7"), v("1.2.3-beta+7"));
}

TEST(SemanticVersionTest, KeepsItsTextAndRejectsWhatIsNoVersion)
{
    EXPECT_EQ(v("1.2.3+4").toString(), QStringLiteral("1.2.3+4"));
    EXPECT_EQ(v("1.2.3+4").patch(), 3);
    EXPECT_EQ(SemanticVersion().toString(), QStringLiteral("0.0.0"));
    // The leading space shows that input is not trimmed, and the 20-digit major is too large for a
    // 64-bit integer.
    for (const char* bad : {"", "1.2", "1.2.3.4", "v1.2.3", "1.2.3-", "1.2.3+", "1.2.3-a..b", " 1.2.3", "x",
                            "99999999999999999999.0.0"}) {
        SCOPED_TRACE(bad);
        try {
            v(bad);
            // Records the failure without throwing, so the remaining inputs are still tried.
            ADD_FAILURE() << "expected a format error";
        } catch (const VersionFormatException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "FormatException: Could not parse \"" + std::string(bad) + "\".");
        }
    }
}

struct ConstraintCase
{
    const char* constraint;
    std::vector<const char*> allowed;
    std::vector<const char*> refused;
};

TEST(VersionConstraintTest, AllowsTheVersionsItDescribes)
{
    // The caret's upper bound depends on the major number: "^1.2.3" stops before 2.0.0, but
    // "^0.2.3" already stops before 0.3.0.
    const ConstraintCase cases[] = {
        {"any", {"0.0.0", "99.0.0"}, {}},
        {"1.2.3", {"1.2.3"}, {"1.2.4", "1.2.3-beta"}},
        {"^1.2.3", {"1.2.3", "1.9.0"}, {"1.2.2", "2.0.0"}},
        {"^0.2.3", {"0.2.3", "0.2.9"}, {"0.3.0"}},
        {">=1.0.0 <2.0.0", {"1.0.0", "1.99.0"}, {"0.9.9", "2.0.0"}},
        {">1.0.0 <=2.0.0", {"1.0.1", "2.0.0"}, {"1.0.0", "2.0.1"}},
        {">= 3.0.0", {"3.0.0", "9.0.0"}, {"2.9.9"}},
        {"<2.0.0", {"0.0.1"}, {"2.0.0"}},
    };
    for (const ConstraintCase& constraintCase : cases) {
        SCOPED_TRACE(constraintCase.constraint);
        const auto constraint = VersionConstraint::parse(QString::fromLatin1(constraintCase.constraint));
        // The text must come back exactly as given, including the space in ">= 3.0.0".
        EXPECT_EQ(constraint.toString(), QString::fromLatin1(constraintCase.constraint));
        for (const char* version : constraintCase.allowed)
            EXPECT_TRUE(constraint.allows(v(version))) << version;
        for (const char* version : constraintCase.refused)
            EXPECT_FALSE(constraint.allows(v(version))) << version;
    }
}

TEST(VersionConstraintTest, RejectsWhatIsNoConstraint)
{
    // "anything" starts with the valid word "any", so matching a prefix is not enough; two lower
    // bounds do not form a range either.
    for (const char* bad : {"", "^", "^1.2", ">=", ">=1.0 <2.0.0", "1.0.0 <2.0.0", ">=1.0.0 >=1.1.0",
                            "~1.2.3", ">=1.0.0 junk", "anything",
                            // no version follows the largest number for the caret's upper bound
                            "^9223372036854775807.0.0", "^0.9223372036854775807.1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(VersionConstraint::parse(QString::fromLatin1(bad)), VersionFormatException);
    }
}

} // namespace
} // namespace qor

/*
 * Compares a default-constructed version record, whose fields have fixed placeholder values, with
 * the record of the running build. Build time and revision change from build to build, so only
 * their form is matched.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorBuildVersion.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qor {

TEST(QorBuildVersion, defaultAndBuildRecords)
{
    const QorBuildVersion fallback;
    EXPECT_EQ(fallback.packageName(), QStringLiteral("unknown"));
    EXPECT_EQ(fallback.buildText(), QStringLiteral("Build 1970-01-01 - 00:00:00"));
    EXPECT_EQ(fallback.revisionText(), QStringLiteral("Revision 0"));
    EXPECT_EQ(fallback.versionText(), QStringLiteral("Version 0.0.0"));
    EXPECT_EQ(fallback.semanticVersion(), QStringLiteral("0.0.0"));

    const QorBuildVersion& current = QorBuildVersion::current();
    EXPECT_EQ(current.packageName(), QStringLiteral("qor_work_time_tracker"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Build \d{4}-\d\d-\d\d - \d\d:\d\d:\d\d$)"))
                    .match(current.buildText())
                    .hasMatch())
        << current.buildText().toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^Revision \d+$)")).match(current.revisionText()).hasMatch());
    // The version is compared literally here and in the next check, so both must change together
    // with the package's version.
    EXPECT_EQ(current.versionText(), QStringLiteral("Version 0.0.3"));
    EXPECT_EQ(current.semanticVersion(), QStringLiteral("0.0.3"));
    EXPECT_NE(current, fallback);
    // Comparing addresses shows that repeated calls return the same object rather than equal
    // copies.
    EXPECT_EQ(&current, &QorBuildVersion::current());
}

} // namespace qor

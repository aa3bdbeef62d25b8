#include "QorTestWaits.h"
#include "qor/ui_kit/controls/QorBlinkText.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/theme/QorTypography.h"
#include "qor/ui_kit/version/QorPackageServerVersion.h"
#include "support/PackageServerFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST_F(PackageServerVersionTest, ClickOpensThePackagePage)
{
    server.settings().packageName = QStringLiteral("unknown");
    QorPackageServerVersion control(options(1ms));
    control.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.findChild<QorBlinkText*>() != nullptr; }, 5000));
    auto* link = control.findChild<QorBlinkText*>();
    EXPECT_EQ(link->text(), QStringLiteral("Download 0.0.4"));
    // The kit's text, as the rest of the footer, not the system font.
    EXPECT_EQ(link->textFont().family(), QorTypography::kSansFamily);
    EXPECT_EQ(link->textFont().pixelSize(), 12);
    EXPECT_EQ(control.findChild<QorButton*>()->kitButton()->accessibleName(), QStringLiteral("Download 0.0.4"));
    QTest::mouseClick(control.findChild<QorButton*>()->kitButton(), Qt::LeftButton);
    ASSERT_TRUE(test::eventually([&] { return !opened.isEmpty(); }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl(server.baseUrl() + QStringLiteral("/packages/unknown")));
    // The check ends with its usage report; its reply needs a moment to reach the check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.usageReports().isEmpty(); }, 5000));
    QTest::qWait(50);
}

// The delay is shortened from its 5 s default; what matters is that it is cut short.
TEST_F(PackageServerVersionTest, NothingIsSentWhenTheControlGoesAwayBeforeTheDelay)
{
    bool checked = false;
    auto watched = options(100ms);
    watched.baseUrl = [&] {
        checked = true;
        return server.baseUrl();
    };
    {
        QorPackageServerVersion control(watched);
        control.show(); // schedules the check
    }
    ASSERT_TRUE(test::runPast(100ms));
    EXPECT_FALSE(checked);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace qor

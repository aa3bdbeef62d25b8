#include "qor/ui_kit/controls/QorBlinkText.h"
#include "support/ManualAnimationDriver.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace qor {
namespace {

const QColor kFirst(0xFF, 0xFF, 0xFF);
const QColor kSecond(0xEF, 0x44, 0x44);

struct BlinkCase
{
    int limit;
    bool stops;
};

class QorBlinkTextLimit : public ::testing::TestWithParam<BlinkCase>
{
};

TEST_P(QorBlinkTextLimit, StopsHalfASecondAfterHalfTheLimitOfForwardRunsOrNever)
{
    test::ManualAnimationDriver driver;
    QorBlinkText text(QStringLiteral("Download"), 500ms, kFirst, kSecond, GetParam().limit);

    driver.advanceBy(1500); // forward, back, forward: the second forward run just completed
    ASSERT_EQ(text.completedForwardRuns(), 2);
    driver.advanceBy(490);
    EXPECT_TRUE(text.isAnimating());
    driver.advanceBy(20);
    EXPECT_EQ(text.isAnimating(), !GetParam().stops);

    driver.advanceBy(3000);
    EXPECT_EQ(text.isAnimating(), !GetParam().stops);
    EXPECT_EQ(text.completedForwardRuns(), GetParam().stops ? 2 : 5);
}

INSTANTIATE_TEST_SUITE_P(Limits, QorBlinkTextLimit,
                         ::testing::Values(BlinkCase{4, true}, BlinkCase{0, false}, BlinkCase{1, false}));

TEST(QorBlinkText, SwingsFromTheFirstColourToTheSecondAndBack)
{
    test::ManualAnimationDriver driver;
    QorBlinkText text(QStringLiteral("Download"), 500ms, kFirst, kSecond);
    EXPECT_EQ(text.currentColor(), kFirst);
    driver.advanceBy(250);
    EXPECT_NEAR(text.currentColor().greenF(), (kFirst.greenF() + kSecond.greenF()) / 2, 0.01);
    driver.advanceBy(250);
    EXPECT_EQ(text.currentColor().rgba(), kSecond.rgba());
    driver.advanceBy(500);
    EXPECT_EQ(text.currentColor().rgba(), kFirst.rgba());
    EXPECT_EQ(text.text(), QStringLiteral("Download"));
}

} // namespace
} // namespace qor

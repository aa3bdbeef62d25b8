/*
 * Checks the blinking text by its colour, its count of forward runs and its repaints. The first
 * two tests pass in a clock of their own and move it by hand, so they need no waiting and their
 * times are exact. The last one uses the real clock and a shown window, because it counts actual
 * paint events.
 */
#include "qor/ui_kit/controls/QorBlinkText.h"

#include <QTest>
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

// Holds nothing itself; it carries the BlinkCase to the test.
class QorBlinkTextLimit : public ::testing::TestWithParam<BlinkCase>
{
};

TEST_P(QorBlinkTextLimit, StopsHalfASecondAfterHalfTheLimitOfForwardRunsOrNever)
{
    std::chrono::milliseconds now{1000};
    QorBlinkText text(QStringLiteral("Download"), 500ms, kFirst, kSecond, GetParam().limit, nullptr,
                      [&now] { return now; });

    // At 500 ms a run, forward runs end at 500 and 1500 ms, counted from the start.
    now += 1500ms; // forward, back, forward: the second forward run just completed
    ASSERT_EQ(text.completedForwardRuns(), 2);
    // Checks both sides of the half second after the second run: 490 ms is still inside it, 510 ms
    // is past it.
    now += 490ms;
    EXPECT_TRUE(text.isAnimating());
    now += 20ms;
    EXPECT_EQ(text.isAnimating(), !GetParam().stops);

    // 5010 ms have now passed. A text that never stops has finished forward runs at 500, 1500,
    // 2500, 3500 and 4500 ms, which makes 5; a stopped one stays at 2.
    now += 3000ms;
    EXPECT_EQ(text.isAnimating(), !GetParam().stops);
    EXPECT_EQ(text.completedForwardRuns(), GetParam().stops ? 2 : 5);
}

// Limit 4 stops after two forward runs. Limit 1, whose half holds no whole run, blinks on just
// like 0.
INSTANTIATE_TEST_SUITE_P(Limits, QorBlinkTextLimit,
                         ::testing::Values(BlinkCase{4, true}, BlinkCase{0, false}, BlinkCase{1, false}));

TEST(QorBlinkText, SwingsFromTheFirstColourToTheSecondAndBack)
{
    std::chrono::milliseconds now{0};
    QorBlinkText text(QStringLiteral("Download"), 500ms, kFirst, kSecond, 0, nullptr, [&now] { return now; });
    EXPECT_EQ(text.currentColor(), kFirst);
    now += 250ms;
    EXPECT_NEAR(text.currentColor().greenF(), (kFirst.greenF() + kSecond.greenF()) / 2, 0.01);
    now += 250ms;
    // Compared as 8-bit rgba, because QColor's own comparison also sees finer differences left by
    // the blending.
    EXPECT_EQ(text.currentColor().rgba(), kSecond.rgba());
    now += 500ms;
    EXPECT_EQ(text.currentColor().rgba(), kFirst.rgba());
    EXPECT_EQ(text.text(), QStringLiteral("Download"));
}

// Counts the paints of a blinking text.
class CountingBlinkText : public QorBlinkText
{
public:
    using QorBlinkText::QorBlinkText;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QorBlinkText::paintEvent(event);
    }
};

// The fade is redrawn a frame at a time while it shows, not at all while hidden, and again once shown.
TEST(QorBlinkText, RepaintsAFrameAtATimeAndNotWhileHidden)
{
    QWidget window;
    auto* text = new CountingBlinkText(QStringLiteral("Download"), 500ms, kFirst, kSecond, 0, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int shownFrom = text->paints;
    QTest::qWait(3 * int(QorBlinkText::kFrame.count()) + 50);
    // Three frames, not the fifty of every animation tick.
    EXPECT_GE(text->paints - shownFrom, 1);
    // The upper bound leaves room for an extra paint or two, yet is far below one paint per
    // animation tick.
    EXPECT_LE(text->paints - shownFrom, 5);

    text->hide();
    const int hiddenAt = text->paints;
    QTest::qWait(2 * int(QorBlinkText::kFrame.count()));
    EXPECT_EQ(text->paints, hiddenAt);
    text->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->paints > hiddenAt; }, 1000));
}

} // namespace
} // namespace qor

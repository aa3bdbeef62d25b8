/*
 * Checks what a screen reader is told about two controls, by asking Qt for the accessible
 * interface of a live widget and reading role, name, text and value from it. Each test fetches its
 * interface once and then changes the widget, so it also shows that the same interface follows the
 * widget instead of keeping what it held at the start.
 */
#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"
#include "qor/ui_kit/controls/QorText.h"

#include <QAccessible>
#include <QColor>
#include <gtest/gtest.h>
#include <utility>

using namespace qor;

namespace {

TEST(QorAccessible, ATextIsReadAsTheTextItShows)
{
    QorText text(QStringLiteral("07:41:58"));
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(readable->role(), QAccessible::StaticText);
    EXPECT_EQ(readable->text(QAccessible::Name), QStringLiteral("07:41:58"));
    EXPECT_EQ(readable->childCount(), 0) << "the painting widget inside is not read as well";
    QAccessibleTextInterface* characters = readable->textInterface();
    ASSERT_NE(characters, nullptr);
    EXPECT_EQ(characters->characterCount(), 8);
    // The end offset is exclusive: 0 to 5 takes the five characters of 07:41.
    EXPECT_EQ(characters->text(0, 5), QStringLiteral("07:41"));

    text.setText(QStringLiteral("Currently working, Ann"));
    EXPECT_EQ(readable->text(QAccessible::Name), QStringLiteral("Currently working, Ann"));
    EXPECT_EQ(characters->text(0, characters->characterCount()), QStringLiteral("Currently working, Ann"));
    // A name given by hand reads the text with its caption.
    text.setAccessibleName(QStringLiteral("Remaining 07:41:58"));
    EXPECT_EQ(readable->text(QAccessible::Name), QStringLiteral("Remaining 07:41:58"));
}

TEST(QorAccessible, TheProgressBarIsReadAsWholePerCents)
{
    QorLinearProgressIndicator bar(0.0, QColor(Qt::white));
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(readable->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = readable->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    // Shares are cut to whole per cents, not rounded, and held within 0 to 100: 0.999 gives 99,
    // 1.7 gives 100 and -0.2 gives 0.
    for (const auto& [share, percent] :
         {std::pair{0.0, 0}, {0.428, 42}, {0.999, 99}, {1.7, 100}, {-0.2, 0}}) {
        bar.setValue(share);
        EXPECT_EQ(value->currentValue().toInt(), percent) << share;
    }
    // Depends on the last pair of the loop, -0.2, having left the bar at 0.
    EXPECT_EQ(readable->text(QAccessible::Value), QStringLiteral("0 %"));
}

} // namespace

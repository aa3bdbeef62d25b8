/*
 * Drives the select control as a user would, by mouse, keyboard and accessibility actions, and
 * checks its field, its popup and what it reports. Each test builds a SelectFixture, which shows a
 * select in its own window and records each reported choice in changes. Opening creates a popup
 * whose entries come from the item callback; choosing one reports it at once and closes the popup.
 * A closed popup is gone only after a turn of the event loop, so tests wait before they expect
 * popup() to be null.
 */
#include "qor/core_ui/ColorExtension.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorSelect.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHoverEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qor;

namespace {

// The callback given to the select captures this, so a fixture must stay where it was constructed.
// The select itself is a plain pointer, owned by the window once the layout has taken it in.
struct SelectFixture
{
    QWidget window;
    QorSelect<QString>* select;
    std::vector<std::optional<QString>> changes;

    SelectFixture(std::vector<QString> items, bool disabled, std::optional<QString> value = std::nullopt)
    {
        // The first callback builds the field's content for a chosen value, the second builds one
        // entry per item, and the third records what is reported.
        select = new QorSelect<QString>(
            std::move(value), std::move(items), disabled,
            [](QWidget*, const QString& value) { return new QorText(value); },
            [](const QString& item) { return new QorSelectItemButton<QString>(item, new QorText(item)); },
            [this](const std::optional<QString>& value) { changes.push_back(value); });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(select);
        window.resize(400, 200);
        window.show();
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // so this and the check in openFromKeyboard are EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Space on the focused field, as a keyboard user opens it.
    void openFromKeyboard()
    {
        // A widget gets key focus only in an active window, so the activation has to come before
        // setFocus and the key press.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        select->field()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(select->field(), Qt::Key_Space);
    }
};

} // namespace

TEST(QorSelectTest, ClickOpensPopupBelowAndChoosingReportsTheItem)
{
    SelectFixture f({QStringLiteral("Alice"), QStringLiteral("Bob")}, false, QStringLiteral("Bob"));
    ASSERT_NE(f.select->field()->findChild<QorText*>(), nullptr);
    EXPECT_EQ(f.select->field()->findChild<QorText*>()->text(), QStringLiteral("Bob"));

    QTest::mouseClick(f.select->field(), Qt::LeftButton);
    ASSERT_NE(f.select->popup(), nullptr);
    // Children are listed in the order they were added, so the indexes match the order of the
    // items.
    const QList<QorSelectItemButtonBase*> entries =
        f.select->popup()->findChildren<QorSelectItemButtonBase*>();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->label()->text(), QStringLiteral("Alice"));
    EXPECT_EQ(entries[1]->label()->text(), QStringLiteral("Bob"));
    EXPECT_EQ(entries[1]->kitButton()->accessibleName(), QStringLiteral("Bob"))
        << "an entry is read by its text";

    // The popup's top centre sits under the field's bottom centre.
    const QRect popup = f.select->popup()->geometry();
    // The point in the middle of the field's width, kPopupGap below its bottom edge, in screen
    // coordinates like the popup's geometry.
    const QPoint fieldBottom = f.select->field()->mapToGlobal(
        QPoint(f.select->field()->width() / 2, f.select->field()->height() + QorSelectBase::kPopupGap));
    // QRect::center() rounds down on whole pixels: a popup 300 wide starting at 0 has its centre
    // at 149, while half its width is 150. One pixel of tolerance covers that.
    EXPECT_NEAR(popup.center().x(), fieldBottom.x(), 1);
    EXPECT_EQ(popup.top(), fieldBottom.y());
    // Its round corners are cut out of the window, not left see-through.
    const QRegion shape = f.select->popup()->mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_TRUE(shape.contains(f.select->popup()->rect().center()));
    EXPECT_FALSE(f.select->popup()->testAttribute(Qt::WA_TranslucentBackground));

    // An entry hovers in a light shade of the primary colour.
    QorKitButton* entry = entries[0]->kitButton();
    // A made-up hover event, so the result does not depend on where the real pointer is. The old
    // position (-1, -1) lies outside the entry, as when the pointer has just come in.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QCoreApplication::sendEvent(entry, &enter);
    EXPECT_EQ(entry->currentBackground(), scaleAlpha(QorColorSchemes::_lightNeutral().primary, 0.1));

    QTest::mouseClick(entry, Qt::LeftButton);
    // The report arrives within the click. Only the popup's removal needs the event loop turn
    // below.
    ASSERT_EQ(f.changes.size(), 1u);
    EXPECT_EQ(f.changes[0], QStringLiteral("Alice"));
    QTest::qWait(0);
    EXPECT_EQ(f.select->popup(), nullptr);
}

TEST(QorSelectTest, KeyboardOpensMovesThroughChoosesAndCloses)
{
    SelectFixture f({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")}, false);
    f.openFromKeyboard();
    ASSERT_NE(f.select->popup(), nullptr);
    const QList<QorSelectItemButtonBase*> entries =
        f.select->popup()->findChildren<QorSelectItemButtonBase*>();
    ASSERT_EQ(entries.size(), 3);
    // With nothing chosen, the keyboard starts on the first entry.
    EXPECT_EQ(QApplication::focusWidget(), entries[0]->kitButton());
    // Past either end the focus stays on an entry, never on the list around them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // The list goes round: Up from entry 0 lands on entry 2, and Down from there returns to entry
    // 0.
    EXPECT_EQ(QApplication::focusWidget(), entries[2]->kitButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), entries[0]->kitButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), entries[1]->kitButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Exactly one report: moving the focus across entries chooses nothing until Return is pressed.
    EXPECT_EQ(f.changes, (std::vector<std::optional<QString>>{QStringLiteral("Bob")}));
    QTest::qWait(0);
    EXPECT_EQ(f.select->popup(), nullptr);

    // Escape closes without a choice.
    f.select->openPopup();
    ASSERT_NE(f.select->popup(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(f.select->popup(), nullptr);
    // Still the single report from Bob, so neither the reopening nor the Escape added one.
    EXPECT_EQ(f.changes.size(), 1u);
}

// Opened, a select is a list for screen readers whose entries are named by their text; the chosen
// one is selected and marked, and the keyboard starts there, in a short list as in a long one.
TEST(QorSelectTest, TheOpenListMarksTheChosenEntryAndStartsThere)
{
    // The focus sits on the button inside an entry, so this climbs the parents until it meets the
    // entry itself. The cast on the last return is needed because both returns of the lambda must
    // have the same type.
    const auto focusedEntry = [] {
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (auto* entry = qobject_cast<QorSelectItemButtonBase*>(widget))
                return entry;
        }
        return static_cast<QorSelectItemButtonBase*>(nullptr);
    };
    // Long enough that entry 700 is far out of sight at the top, so the list has to scroll there
    // when it opens.
    std::vector<QString> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(QStringLiteral("Employee %1").arg(i));
    const struct
    {
        const char* list;
        std::vector<QString> items;
        std::optional<QString> value;
        QString focused;
    } cases[] = {
        {"short, Carol chosen",
         {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")},
         QStringLiteral("Carol"),
         QStringLiteral("Carol")},
        {"short, nothing chosen",
         {QStringLiteral("Alice"), QStringLiteral("Bob")},
         std::nullopt,
         QStringLiteral("Alice")},
        {"short, chosen not listed",
         {QStringLiteral("Alice"), QStringLiteral("Bob")},
         QStringLiteral("Dave"),
         QStringLiteral("Alice")},
        {"long", many, QStringLiteral("Employee 700"), QStringLiteral("Employee 700")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        SelectFixture f(c.items, false, c.value);
        // Set before opening, since the popup is expected to carry the field's name.
        f.select->field()->setAccessibleName(QStringLiteral("Employee"));
        f.openFromKeyboard();
        ASSERT_NE(f.select->popup(), nullptr);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.select->popup());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Employee")) << "named as its field";

        QorSelectItemButtonBase* focused = focusedEntry();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->label()->text(), c.focused);
        // The focused entry is in sight.
        const QRect shown(focused->mapTo(f.select->popup(), QPoint()), focused->size());
        EXPECT_TRUE(f.select->popup()->rect().contains(shown)) << shown.y();
        // Covers the entries that exist at this moment; in the long list that can be fewer than
        // the thousand items.
        for (QorSelectItemButtonBase* entry : f.select->popup()->findChildren<QorSelectItemButtonBase*>()) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(entry->kitButton());
            ASSERT_NE(item, nullptr);
            const QString name = entry->label()->text();
            EXPECT_EQ(item->role(), QAccessible::ListItem) << name.toStdString();
            EXPECT_EQ(item->text(QAccessible::Name), name);
            EXPECT_TRUE(item->state().selectable);
            // The value is optional, and an empty one equals no name. So with nothing chosen, as
            // with the unlisted Dave, each entry must be unselected.
            EXPECT_EQ(item->state().selected, name == c.value) << name.toStdString();
            EXPECT_EQ(entry->isChosen(), name == c.value) << name.toStdString();
        }
        // The next round builds a new window and popup, so this one is closed first.
        f.select->closePopup();
    }
}

// Pressed through a screen reader's action, an entry is chosen as by a click.
TEST(QorSelectTest, AnEntryIsChosenThroughItsAction)
{
    SelectFixture f({QStringLiteral("Alice"), QStringLiteral("Bob")}, false);
    f.select->openPopup();
    ASSERT_NE(f.select->popup(), nullptr);
    QorSelectItemButtonBase* bob = f.select->popup()->findChildren<QorSelectItemButtonBase*>().at(1);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(bob->kitButton())->actionInterface();
    ASSERT_NE(actions, nullptr);
    // An entry has the role of a list item and not of a button, so the press action has to be
    // offered explicitly for a screen reader to use it.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // No click or key was sent, so the report can only come from the action.
    EXPECT_EQ(f.changes, (std::vector<std::optional<QString>>{QStringLiteral("Bob")}));
}

// While nothing is chosen the field shows its placeholder, muted; a chosen value replaces it.
TEST(QorSelectTest, ThePlaceholderShowsWhileNothingIsChosen)
{
    SelectFixture f({QStringLiteral("Alice")}, false);
    EXPECT_EQ(f.select->field()->findChild<QorText*>(), nullptr) << "no placeholder given: an empty field";
    f.select->setPlaceholder(QStringLiteral("Choose an employee"));
    // The label is searched for again after each change, because the field's content may have been
    // rebuilt and an earlier pointer may no longer be valid.
    auto* shown = f.select->field()->findChild<QorText*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("Choose an employee"));
    EXPECT_EQ(shown->effectiveStyle().color, QorColorSchemes::_lightNeutral().mutedForeground);
    f.select->setValue(QStringLiteral("Alice"));
    shown = f.select->field()->findChild<QorText*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("Alice"));
    // Taking the value away must bring back the placeholder that was set earlier, without setting
    // it again.
    f.select->setValue(std::nullopt);
    EXPECT_EQ(f.select->field()->findChild<QorText*>()->text(), QStringLiteral("Choose an employee"));
}

TEST(QorSelectTest, EmptyListOpensAnEmptyPopup)
{
    SelectFixture f({}, false);
    // An empty list is no reason to refuse: the popup exists and simply has no entries.
    f.select->openPopup();
    ASSERT_NE(f.select->popup(), nullptr);
    EXPECT_TRUE(f.select->popup()->findChildren<QorSelectItemButtonBase*>().isEmpty());
}

TEST(QorSelectTest, PopupNeverExceeds300By300)
{
    // Forty long names exceed the limit both ways: each is too wide for one line, and together
    // they are too tall.
    std::vector<QString> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(QStringLiteral("A rather long operation name that keeps going, number %1").arg(i));
    SelectFixture many(items, false);
    many.select->openPopup();
    ASSERT_NE(many.select->popup(), nullptr);
    EXPECT_EQ(many.select->popup()->size(), QSize(300, 300));

    // The counterpart: two one-letter items give a smaller popup, so 300 is a limit and not a
    // fixed size.
    SelectFixture few({QStringLiteral("A"), QStringLiteral("B")}, false);
    few.select->openPopup();
    ASSERT_NE(few.select->popup(), nullptr);
    EXPECT_LT(few.select->popup()->width(), 300);
    EXPECT_LT(few.select->popup()->height(), 300);
}

TEST(QorSelectTest, APopupWiderThanItsFieldStaysOnTheScreen)
{
    SelectFixture f({QStringLiteral("An employee whose name is far longer than the field it is chosen in")},
                    false);
    // Leaves out panels and docks, so staying inside it also keeps the popup clear of them.
    const QRect area = f.window.screen()->availableGeometry();
    // The window is 150 wide and is put against the left edge, then the right. QRect::right() is
    // the last pixel inside, hence the + 1: on an area from 0 to 1365 the second x is 1365 + 1 -
    // 150 = 1216.
    for (const int x : {area.left(), area.right() + 1 - 150}) {
        SCOPED_TRACE(x);
        f.window.setGeometry(x, area.top() + 50, 150, 100);
        // Lets the move take effect first, since the popup's place is worked out from the field's
        // position on the screen.
        QTest::qWait(0);
        f.select->openPopup();
        ASSERT_NE(f.select->popup(), nullptr);
        const QRect popup = f.select->popup()->geometry();
        // Makes sure the case is a real one: a popup no wider than its field would fit on the
        // screen without being shifted.
        EXPECT_GT(popup.width(), f.select->field()->width());
        // The two top corners cover the sideways fit, which is what the two window positions put
        // to the test.
        EXPECT_TRUE(area.contains(popup.topLeft()) && area.contains(popup.topRight())) << popup.x();
        f.select->closePopup();
        QTest::qWait(0);
    }
}

TEST(QorSelectTest, DisabledSelectIsDimmedNeverOpensAndNeverReports)
{
    SelectFixture f({QStringLiteral("Alice")}, true, QStringLiteral("Alice"));
    // The cast gives null when there is no effect or one of another kind, so the assertion below
    // covers both.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(f.select->disabledArea()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.6);
    // Dimmed, but the chosen value can still be read.
    EXPECT_EQ(f.select->field()->findChild<QorText*>()->text(), QStringLiteral("Alice"));

    QTest::mouseClick(f.select->field(), Qt::LeftButton);
    // Opening from code is refused as well as the click, so the check is not tied to the mouse
    // alone.
    f.select->openPopup();
    EXPECT_EQ(f.select->popup(), nullptr);
    EXPECT_TRUE(f.changes.empty());

    // Disabling an open select closes it.
    f.select->setDisabled(false);
    f.select->openPopup();
    ASSERT_NE(f.select->popup(), nullptr);
    // The popup was open until here; the select has to close it, as nothing else in the test does.
    f.select->setDisabled(true);
    QTest::qWait(0);
    EXPECT_EQ(f.select->popup(), nullptr);
}

TEST(QorSelectTest, LongLabelWrapsAndItsEntryGrowsToShowEveryLine)
{
    SelectFixture f(
        {QStringLiteral("Short"),
         QStringLiteral("An operation name far too long to fit on one line of a popup that is 300 wide")},
        false);
    f.select->openPopup();
    ASSERT_NE(f.select->popup(), nullptr);
    // Wrapped heights depend on the final width, so the layout gets a turn before anything is
    // measured.
    QTest::qWait(0);
    const QList<QorSelectItemButtonBase*> entries =
        f.select->popup()->findChildren<QorSelectItemButtonBase*>();
    ASSERT_EQ(entries.size(), 2);
    QorText* longLabel = entries[1]->label();
    // One and a half times the short label separates one line from two: with a line of 20 pixels
    // the bound is 30, and two lines come to about 40.
    EXPECT_GT(longLabel->height(), entries[0]->label()->height() * 3 / 2); // two lines at least
    // The label is at least as tall as its text needs at the width it really got, so no line is
    // cut off.
    EXPECT_GE(longLabel->height(), longLabel->heightForWidth(longLabel->width()));
    EXPECT_GT(entries[1]->height(), entries[0]->height());
    // Both entries show whole, without scrolling.
    const QPoint bottom = entries[1]->mapTo(f.select->popup(), QPoint(0, entries[1]->height()));
    EXPECT_LE(bottom.y(), f.select->popup()->height());
    EXPECT_LE(f.select->popup()->width(), 300);
}

// Entries are made as they come into sight, yet every one of them can be reached and chosen; the
// time it takes goes in the start-up benchmark.
TEST(QorSelectTest, TenThousandEntriesAreAllReachableFromTheKeyboard)
{
    std::vector<QString> items;
    for (int i = 0; i < 10000; ++i)
        items.push_back(QStringLiteral("Employee %1").arg(i));
    SelectFixture f(items, false);
    f.openFromKeyboard();
    ASSERT_NE(f.select->popup(), nullptr);
    // At the height limit, so the list has to scroll and few of the entries can be in sight.
    EXPECT_EQ(f.select->popup()->height(), 300);
    // The bound leaves room for some rows beyond the visible ones, but is far below the 10000
    // items.
    EXPECT_LT(f.select->popup()->findChildren<QorSelectItemButtonBase*>().size(), 200)
        << "only those near sight";

    // Answers by label text and not by pointer, because entries are created and dropped while the
    // list scrolls.
    const auto focusedLabel = [] {
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (auto* entry = qobject_cast<QorSelectItemButtonBase*>(widget))
                return entry->label()->text();
        }
        return QString();
    };
    EXPECT_EQ(focusedLabel(), QStringLiteral("Employee 0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Employee 2"));
    // Jumps over thousands of rows that were never made. Numbering starts at 0, so the last of
    // 10000 is 9999.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Employee 9999"));
    // The neighbour above the last entry must be reachable too, so the jump cannot have made just
    // the one row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Employee 9998"));
    const auto entries = f.select->popup()->findChildren<QorSelectItemButtonBase*>();
    // After the jump from one end to the other the number of live rows is still bounded, so memory
    // does not grow with the distance travelled.
    EXPECT_LT(entries.size(), 300) << "the rows left behind were let go";
    // The focused entry is in sight.
    QWidget* focused = QApplication::focusWidget();
    const QRect shown(focused->mapTo(f.select->popup(), QPoint()), focused->size());
    EXPECT_TRUE(f.select->popup()->rect().contains(shown)) << shown.y();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Employee 0"));
    // How far a page goes depends on the row height, so the checks below ask only for an employee
    // other than number 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Guards the element access below, and shows that moving about with Home, End and the arrows
    // reported nothing.
    ASSERT_EQ(f.changes.size(), 1u);
    EXPECT_TRUE(f.changes[0]->startsWith(QStringLiteral("Employee ")));
    EXPECT_NE(f.changes[0], QStringLiteral("Employee 0"));
    QTest::qWait(0);
    EXPECT_EQ(f.select->popup(), nullptr);
}

/*
 * Checks the button and the area that disables and dims it. Most tests put buttons in a real shown
 * window, send mouse, key, focus or hover events to the inner kit button, and then read back
 * presses, cursor, colours or opacity. The disabled state can come from the button, from plain Qt
 * calls or from an ancestor, and each way must lock the button and dim it exactly once. Focus
 * tests rely on the button telling keyboard focus from other kinds, and the last test covers the
 * scaled-down form.
 */
#include "qor/core_ui/ColorExtension.h"
#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHoverEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qor;

namespace {

// The opacity a widget is drawn at: the product of the opacity layers above it.
double drawnOpacity(const QWidget* widget)
{
    // The walk begins with the widget itself, so its own effect counts too. Two nested layers of
    // 0.6 would give 0.36, which is how dimming twice would show.
    double opacity = 1.0;
    for (; widget; widget = widget->parentWidget())
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect()))
            opacity *= effect->opacity();
    return opacity;
}

void hover(QWidget* widget, bool entering)
{
    // Sent straight to the widget, so the result does not depend on where the real pointer is. On
    // entering, the old position (-1, -1) lies outside the widget.
    QHoverEvent event(entering ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(2, 2), QPointF(2, 2),
                      entering ? QPointF(-1, -1) : QPointF(2, 2));
    QCoreApplication::sendEvent(widget, &event);
}

// A window holding `content`, shown so that clicks and polish happen as on screen.
struct Window
{
    QWidget widget;
    // The layout makes content a child of widget, so it is deleted with the Window and must be
    // created with new. EXPECT is used because gtest's fatal assertions do not work in a
    // constructor.
    explicit Window(QWidget* content)
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(content);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
};

const QorColorScheme kScheme = QorColorSchemes::_lightNeutral();

} // namespace

TEST(QorButtonTest, ModesPickTheKitVariantAndShape)
{
    struct Case
    {
        QorButton* button;
        QorKitButton::Variant variant;
        QorKitButton::Shape shape;
    };
    const Case cases[] = {
        {QorButton::filled(QStringLiteral("Start"), std::nullopt, {}), QorKitButton::Variant::primary,
         QorKitButton::Shape::rectangle},
        {QorButton::fab(std::nullopt, QorIcons::menu, {}), QorKitButton::Variant::primary,
         QorKitButton::Shape::circle},
        {QorButton::icon(QorIcons::refresh, {}), QorKitButton::Variant::outline,
         QorKitButton::Shape::rectangle},
        {new QorButton(QorButtonMode::link, new QWidget, {}), QorKitButton::Variant::link,
         QorKitButton::Shape::rectangle},
    };
    for (const Case& c : cases) {
        // These buttons have no parent, so each pass takes ownership of its own and deletes it at
        // the end.
        std::unique_ptr<QorButton> owned(c.button);
        EXPECT_EQ(c.button->kitButton()->style().variant, c.variant);
        EXPECT_EQ(c.button->kitButton()->style().shape, c.shape);
        EXPECT_EQ(c.button->kitButton()->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(QorButtonTest, GivenColourIsTheBackgroundAndFadesTo80PercentOnHover)
{
    const QColor red = QColor::fromRgba(0xFFDC3545);
    auto* coloured = QorButton::filled(QStringLiteral("No"), red, {}, false, QorIcons::pause);
    auto* plain = QorButton::filled(QStringLiteral("Start"), std::nullopt, {});
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(coloured);
    layout->addWidget(plain);
    Window window(row);

    QorKitButton* kit = coloured->kitButton();
    EXPECT_EQ(kit->currentBackground(), red);
    EXPECT_EQ(kit->currentForeground(), kScheme.primaryForeground);
    // The icon inside takes the button's foreground.
    EXPECT_EQ(kit->findChild<QorIcon*>()->effectiveColor(), kScheme.primaryForeground);
    hover(kit, true);
    EXPECT_EQ(kit->currentBackground(), scaleAlpha(red, 0.8));
    hover(kit, false);
    EXPECT_EQ(kit->currentBackground(), red);

    // With no colour given, the background comes from the scheme.
    EXPECT_EQ(plain->kitButton()->currentBackground(), kScheme.primary);

    // Disabled, the kit's own look replaces the given colour.
    coloured->setDisabled(true);
    EXPECT_NE(kit->currentBackground(), red);
}

TEST(QorButtonTest, DisabledButtonIgnoresClicksAndShowsNoHandCursor)
{
    int presses = 0;
    auto* button = QorButton::filled(
        QStringLiteral("Start"), std::nullopt, [&] { ++presses; }, true);
    int outerPresses = 0;
    // A widget behind the button that would notice a click passing through.
    struct Behind : QWidget
    {
        int* count;
        // Accepts the press and counts it, so a click that got through the button leaves a trace.
        void mousePressEvent(QMouseEvent*) override { ++*count; }
    };
    auto* behind = new Behind;
    behind->count = &outerPresses;
    auto* layout = new QVBoxLayout(behind);
    layout->addWidget(button);
    Window window(behind);

    // Qt hands a mouse press that a widget ignores on to its parent. The locked button therefore
    // has to swallow the click: neither its own counter nor the one behind it may move.
    QTest::mouseClick(button->kitButton(), Qt::LeftButton);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(outerPresses, 0);
    EXPECT_NE(button->kitButton()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);

    button->setDisabled(false);
    QTest::mouseClick(button->kitButton(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->kitButton()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 1.0);
}

TEST(QorButtonTest, DisabledThroughThePlainWidgetApiOrAnAncestorIsLockedAndDimmed)
{
    int presses = 0;
    auto* button = QorButton::filled(QStringLiteral("Start"), std::nullopt, [&] { ++presses; });
    auto* row = new QWidget;
    (new QVBoxLayout(row))->addWidget(button);
    Window window(row);
    // Compares the count before and after one click, so the check can be repeated as presses add
    // up.
    const auto pressed = [&] {
        const int before = presses;
        QTest::mouseClick(button->kitButton(), Qt::LeftButton);
        return presses > before;
    };

    // As generic Qt code (a connect to QWidget::setDisabled) would disable it.
    QWidget* plain = button;
    // QWidget's setDisabled and setEnabled are not virtual, so a call through the base pointer
    // runs Qt's own version, whatever QorButton declares. The button must notice the change of
    // state itself.
    plain->setDisabled(true);
    EXPECT_TRUE(button->disabled());
    EXPECT_FALSE(pressed());
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);
    plain->setEnabled(true);
    EXPECT_TRUE(pressed());
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 1.0);

    // The button is not touched here. It becomes disabled because Qt passes a parent's state down
    // to its children, and enabling the row must lift lock and dimming together.
    row->setEnabled(false);
    EXPECT_TRUE(button->disabled());
    EXPECT_FALSE(pressed());
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);
    row->setEnabled(true);
    EXPECT_TRUE(pressed());
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 1.0);
}

TEST(QorButtonTest, SpaceAndEnterPressAFocusedButtonUnlessDisabled)
{
    int presses = 0;
    auto* button = QorButton::filled(QStringLiteral("Start"), std::nullopt, [&] { ++presses; });
    Window window(button);
    QorKitButton* kit = button->kitButton();
    kit->setFocus(Qt::TabFocusReason);

    QTest::keyClick(kit, Qt::Key_Space);
    QTest::keyClick(kit, Qt::Key_Return);
    // The Enter key of the keypad arrives with KeypadModifier set, which must not count as a
    // modifier held by the user.
    QTest::keyClick(kit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 3);
    // Enter with a modifier is someone else's shortcut.
    QTest::keyClick(kit, Qt::Key_Return, Qt::ControlModifier);
    // Still 3: the Enter with Ctrl was left alone.
    EXPECT_EQ(presses, 3);

    button->setDisabled(true);
    QTest::keyClick(kit, Qt::Key_Space);
    QTest::keyClick(kit, Qt::Key_Return);
    EXPECT_EQ(presses, 3);
}

TEST(QorButtonTest, OnlyKeyboardFocusShowsTheFocusedLookAndAClickTakesNoFocus)
{
    // The first button disables itself when pressed, as the timer's buttons do; Qt then moves
    // the focus on to the second.
    struct Case
    {
        const char* name;
        Qt::FocusReason firstFocus;
        bool pressWithMouse;
        // Whether the second button looks focused follows from how the first got its focus, not
        // from how it was pressed: a click after Tab still passes the look on.
        bool secondLooksFocused;
    };
    const Case cases[] = {
        {"ClickAfterTheWindowGaveTheFocus", Qt::ActiveWindowFocusReason, true, false},
        {"ClickAfterTheProgramSetTheFocus", Qt::OtherFocusReason, true, false},
        {"ClickAfterTab", Qt::TabFocusReason, true, true},
        {"SpaceAfterTab", Qt::TabFocusReason, false, true},
        {"SpaceAfterShiftTab", Qt::BacktabFocusReason, false, true},
    };
    const QColor green = QColor::fromRgba(0xFF22C55E);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QorButton* first = nullptr;
        // The lambda captures the variable by reference because first is still null while filled
        // runs; a copy would stay null. The variable is declared before the window, so it outlives
        // the button that uses it.
        first = QorButton::filled(QStringLiteral("Start"), green, [&first] { first->setDisabled(true); });
        auto* second = QorButton::filled(QStringLiteral("Pause"), green, {});
        auto* third = QorButton::filled(QStringLiteral("Reset"), green, {});
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        for (auto* button : {first, second, third})
            layout->addWidget(button);
        Window window(row);
        window.widget.activateWindow();
        // Focus widgets exist only in an active window, so the focus steps below need this to
        // succeed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.widget));
        // The window gave the focus to the first button as it became active.
        QApplication::focusWidget()->clearFocus();
        // The focus was cleared first because setFocus on a widget that already has it does
        // nothing, and the reason under test would never reach the button.
        first->kitButton()->setFocus(c.firstFocus);
        // A background that differs from the given green is taken as the sign of the focused look.
        // The mouse has not been used yet in this pass, so hover plays no part.
        const bool firstLooksFocused = first->kitButton()->currentBackground() != green;
        EXPECT_EQ(firstLooksFocused,
                  c.firstFocus == Qt::TabFocusReason || c.firstFocus == Qt::BacktabFocusReason);

        // The third button does nothing when pressed, so this click tests one thing: a mouse press
        // leaves the focus where it was.
        QTest::mouseClick(third->kitButton(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), first->kitButton()) << "a click took the focus";

        if (c.pressWithMouse)
            QTest::mouseClick(first->kitButton(), Qt::LeftButton);
        else
            QTest::keyClick(first->kitButton(), Qt::Key_Space);
        ASSERT_TRUE(first->disabled());
        // Qt moves the focus to the next widget when the focused one is disabled.
        EXPECT_EQ(QApplication::focusWidget(), second->kitButton());
        EXPECT_EQ(second->kitButton()->currentBackground() != green, c.secondLooksFocused);
        EXPECT_EQ(third->kitButton()->currentBackground(), green);
    }
}

TEST(QorButtonTest, NestedDisabledAreasDimOnce)
{
    // Three areas are nested here: the button's own, inner and outer. The first two are disabled
    // from the start, so dimming each would draw the button at 0.36 instead of 0.6.
    auto* button = QorButton::filled(QStringLiteral("Start"), std::nullopt, {}, true);
    auto* inner = new QorDisabled(true, button);
    auto* outer = new QorDisabled(false, inner);
    Window window(outer);

    // Only the innermost disabled area dims while the outer one is enabled...
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);
    EXPECT_TRUE(inner->dims());
    // The button's own area is disabled as well but leaves the dimming to inner, the outermost
    // disabled one.
    EXPECT_FALSE(button->disabledArea()->dims());

    // ...and once the outer one is disabled too, it alone dims the whole subtree.
    outer->setDisabled(true);
    EXPECT_TRUE(outer->dims());
    EXPECT_FALSE(inner->dims());
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);
    // This is the opacity inner receives from above, now that outer does the dimming.
    EXPECT_DOUBLE_EQ(QorDisabled::inheritedOpacity(inner), 0.6);

    outer->setDisabled(false);
    EXPECT_DOUBLE_EQ(drawnOpacity(button->kitButton()), 0.6);
    // An area that does not dim drops its effect altogether instead of keeping one at full
    // opacity.
    EXPECT_EQ(outer->graphicsEffect(), nullptr);
}

TEST(QorButtonTest, EnabledAreaAddsNoLayerAndLetsClicksThrough)
{
    int presses = 0;
    auto* button = QorButton::icon(QorIcons::play, [&] { ++presses; });
    auto* area = new QorDisabled(false, button);
    Window window(area);
    EXPECT_EQ(area->graphicsEffect(), nullptr);
    QTest::mouseClick(button->kitButton(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST(QorButtonTest, ScaledButtonShrinksAboutItsCentreButKeepsItsSpace)
{
    auto* plain = QorButton::fab(std::nullopt, QorIcons::chevronsLeft, {});
    // The plain button beside it is the measure: in the same row both must ask for and get the
    // same space.
    auto* small = scaled(QorButton::fab(std::nullopt, QorIcons::chevronsLeft, {}));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(plain);
    layout->addWidget(small);
    Window window(row);

    EXPECT_EQ(small->sizeHint(), plain->sizeHint());
    EXPECT_EQ(small->size(), plain->size());
    // The drawn part is the disabled area inside the button, at 0.75 of its size. The centres may
    // differ by one pixel, since QRect works in whole pixels.
    const QRect area = small->disabledArea()->geometry();
    EXPECT_EQ(area.size(), (QSizeF(small->size()) * 0.75).toSize());
    EXPECT_NEAR(area.center().x(), small->rect().center().x(), 1);
    EXPECT_NEAR(area.center().y(), small->rect().center().y(), 1);
    EXPECT_EQ(small->kitButton()->findChild<QorIcon*>()->iconSize(), 12);
}

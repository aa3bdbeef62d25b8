/*
 * Exercises four small widgets through their observable effects: which child a conditional builds,
 * the room a placeholder takes in a row, the hover reports of a clickable area, and the order,
 * barrier and fit of an alert dialog. The first three need no shown window, because size hints and
 * directly sent events work without one. The dialog tests first show a parent window and wait for
 * its exposure, since the barrier and the dialog's place are measured against it.
 */
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorAlertDialog.h"
#include "qor/ui_kit/controls/QorClickable.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/layout/QorConditional.h"
#include "qor/ui_kit/layout/QorNothing.h"

#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;

TEST(QorConditionalTest, CallsOnlyTheBuilderOfTheCondition)
{
    int trueCalls = 0;
    int falseCalls = 0;
    QorConditional conditional(
        true,
        [&](QWidget*) {
            ++trueCalls;
            return new QWidget;
        },
        [&](QWidget*) {
            ++falseCalls;
            return new QWidget;
        },
        QStringLiteral("conditional.drawer.barrier"));
    EXPECT_EQ(conditional.objectName(), QStringLiteral("conditional.drawer.barrier"));
    EXPECT_EQ(trueCalls, 1);
    EXPECT_EQ(falseCalls, 0);
    conditional.setCondition(false);
    EXPECT_EQ(trueCalls, 1);
    EXPECT_EQ(falseCalls, 1);
    // Counted with no turn of the event loop after the switch, so the former child must already be
    // detached; one merely marked for later deletion would still be found and give 2.
    EXPECT_EQ(conditional.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(QorNothingTest, TakesNoSpaceInALayout)
{
    QWidget row;
    auto* layout = bareRow(&row, 10);
    auto* a = new QWidget;
    a->setFixedSize(20, 20);
    auto* b = new QWidget;
    b->setFixedSize(20, 20);
    layout->addWidget(a);
    layout->addWidget(new QorNothing);
    layout->addWidget(b);
    // 20 + 10 + 20: were the placeholder counted as an item, even at zero width, a second gap of
    // 10 would make this 60.
    EXPECT_EQ(layout->sizeHint().width(), 50);
}

TEST(QorClickableTest, ReportsEnterAndLeaveWithAHandCursor)
{
    std::vector<bool> reports;
    auto* area = QorClickable::clickable(new QWidget, [&](bool inside) { reports.push_back(inside); });
    // The area has no parent, so this pointer deletes it. `reports` is declared earlier and
    // therefore outlives the callback that refers to it.
    std::unique_ptr<QorClickable> owned(area);
    EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent delivers synchronously, so the report is recorded by the time it returns, with no
    // real mouse involved.
    QCoreApplication::sendEvent(area, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(area, &leave);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST(QorAlertDialogTest, ModalWithActionsInOrderAndBarrierOnlyWhenColoured)
{
    QWidget window;
    window.resize(455, 665);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct Case
    {
        QColor barrier;
        bool covers;
    };
    for (const Case c : {Case{Qt::transparent, false}, Case{QColor(0, 0, 0, 80), true}}) {
        auto* no = new QWidget;
        auto* yes = new QWidget;
        QorAlertDialog dialog(new QWidget, new QWidget, {no, yes}, c.barrier, &window);
        dialog.open();
        EXPECT_TRUE(dialog.isModal());
        // mapTo needs the dialog as an ancestor of both actions, and gives positions that compare
        // even if the actions sit in nested containers.
        EXPECT_LT(no->mapTo(&dialog, QPoint(0, 0)).x(), yes->mapTo(&dialog, QPoint(0, 0)).x());
        EXPECT_EQ(dialog.barrier() != nullptr, c.covers);
        if (c.covers) {
            EXPECT_EQ(dialog.barrier()->geometry(), window.rect());
        }
        dialog.close();
        EXPECT_EQ(dialog.barrier(), nullptr);
    }
}

TEST(QorAlertDialogTest, FitsInsideItsWindowAndShowsEveryLineOfWrappedContent)
{
    QWidget window;
    window.resize(455, 665);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* content = new QorText(
        QStringLiteral("Are you sure you want to reset the work timer? It has been running since this "
                       "morning.\n\nThis will stop the current session and save it to the log file."),
        QorTextStyle{.fontSize = 14});
    QorAlertDialog dialog(new QorText(QStringLiteral("Confirm Reset")), content,
                          {new QorText(QStringLiteral("No"))}, Qt::transparent, &window);
    dialog.open();
    // Lets pending layout events run before sizes are read.
    QTest::qWait(0);
    EXPECT_LE(dialog.width(), window.width());
    EXPECT_LT(content->width(), content->sizeHint().width()); // it had to wrap
    // A smaller height would cut off the last wrapped lines.
    EXPECT_GE(content->height(), content->heightForWidth(content->width()));
    EXPECT_FALSE(dialog.mask().contains(QPoint(0, 0))); // round corners cut out
    // Centred over the window.
    EXPECT_NEAR(dialog.geometry().center().x(), window.geometry().center().x(), 1);
}

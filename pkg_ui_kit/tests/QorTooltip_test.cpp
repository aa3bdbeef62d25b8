/*
 * Checks when a tooltip's window appears, where it lands and when it goes, with the tooltip laid
 * out in a real, exposed window. Each test builds a fixture, sends Enter or Leave straight to the
 * tooltip, then looks at the wait timer and at tooltipWindow(). The wait is ended by hand, so no
 * test has to sleep through its 500 ms.
 */
#include "qor/ui_kit/controls/QorTooltip.h"

#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qor;

namespace {

struct TooltipFixture
{
    QWidget window;
    QWidget* child = new QWidget;
    QorTooltip* tooltip;

    explicit TooltipFixture(const QString& message)
    {
        child->setFixedSize(80, 30);
        tooltip = new QorTooltip(message, child);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tooltip);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void send(QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(tooltip, &event);
    }

    QTimer* wait() const { return tooltip->findChild<QTimer*>(QStringLiteral("tooltip.wait")); }

    // Lets the wait run out now instead of after 500 ms.
    void elapseWait()
    {
        // A QTimer fires when it gets a timer event with its own id. The wait must therefore exist
        // and be running, which it does not for a blank message.
        QTimerEvent event(wait()->timerId());
        QCoreApplication::sendEvent(wait(), &event);
    }
};

} // namespace

TEST(QorTooltipTest, BlankMessagesShowNothingAndAddNothing)
{
    // A null text, spaces alone and a tab with a newline all count as blank: no wait timer is
    // created and the tooltip stays as large as its child.
    for (const QString& message : {QString(), QStringLiteral("   "), QString(QStringLiteral("\t\n"))}) {
        TooltipFixture f(message);
        EXPECT_EQ(f.wait(), nullptr);
        f.send(QEvent::Enter);
        EXPECT_EQ(f.tooltip->tooltipWindow(), nullptr);
        EXPECT_EQ(f.tooltip->size(), f.child->size());
    }
}

TEST(QorTooltipTest, ShowsBelowTheChildCentredAfterTheWait)
{
    TooltipFixture f(QStringLiteral("Dock the drawer"));
    f.send(QEvent::Enter);
    ASSERT_NE(f.wait(), nullptr);
    EXPECT_TRUE(f.wait()->isActive());
    EXPECT_EQ(f.wait()->interval(), 500);
    EXPECT_EQ(f.tooltip->tooltipWindow(), nullptr);

    f.elapseWait();
    QWidget* box = f.tooltip->tooltipWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The middle of the child's bottom edge in global coordinates, local point (40, 30) for the
    // 80x30 child. The box has to start there, without a gap.
    const QPoint childBottom = f.child->mapToGlobal(QPoint(f.child->width() / 2, f.child->height()));
    EXPECT_EQ(box->geometry().top(), childBottom.y());
    EXPECT_NEAR(box->geometry().center().x(), childBottom.x(), 1);

    // Gone as soon as the pointer leaves: the minimum display time is zero.
    f.send(QEvent::Leave);
    // Even a zero wait runs the event loop, so removal that was only queued by Leave takes place.
    QTest::qWait(0);
    EXPECT_EQ(f.tooltip->tooltipWindow(), nullptr);
}

TEST(QorTooltipTest, LeavingWithinTheWaitShowsNothing)
{
    TooltipFixture f(QStringLiteral("Dock the drawer"));
    f.send(QEvent::Enter);
    f.send(QEvent::Leave);
    EXPECT_FALSE(f.wait()->isActive());
    EXPECT_EQ(f.tooltip->tooltipWindow(), nullptr);
}

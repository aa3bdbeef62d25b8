/*
 * Checks a wrapper that takes the size of its child and reports it through a callback. One test
 * counts the reports across layouts and event loop runs, the other turns painting off and checks
 * that space and clicks remain.
 */
#include "qor/ui_kit/layout/QorMeasureSize.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(QorMeasureSize, ReportsOncePerSizeAfterLayoutAndNeverDuringIt)
{
    std::vector<QSize> reports;
    auto* child = new QWidget;
    child->setFixedSize(120, 40);
    // The callback writes to reports by reference, so reports is declared first and outlives the
    // wrapper.
    QorMeasureSize measure(
        child, [&reports](QSize size) { reports.push_back(size); }, true);
    measure.show();
    QApplication::processEvents();
    ASSERT_EQ(reports, std::vector<QSize>{QSize(120, 40)});
    EXPECT_EQ(measure.size(), QSize(120, 40));

    child->updateGeometry(); // a rebuild at the same size
    measure.adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(reports.size(), 1u);

    child->setFixedSize(200, 40);
    // The new size is known here, but its report is held back until the event loop runs, so a
    // callback cannot change widgets in the middle of a layout.
    measure.adjustSize();
    EXPECT_EQ(reports.size(), 1u); // not from inside the layout
    QApplication::processEvents();
    EXPECT_EQ(reports, (std::vector<QSize>{QSize(120, 40), QSize(200, 40)}));
}

TEST(QorMeasureSize, WithoutVisibleTakesTheSpaceAndInputButDrawsNothing)
{
    auto* button = new QPushButton(QStringLiteral("Toggle"));
    button->setFixedSize(80, 30);
    button->setStyleSheet(QStringLiteral("background: black;"));
    QWidget host;
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.setObjectName("host");
    auto* measure = new QorMeasureSize(
        button, [](QSize) {}, false, &host);
    host.resize(100, 50);
    host.show();
    QApplication::processEvents();

    EXPECT_EQ(measure->size(), QSize(80, 30));
    const QImage image = host.grab().toImage();
    // (40, 15) is the middle of the 80 by 30 button, whose black background would show here if it
    // were painted.
    EXPECT_EQ(image.pixelColor(40, 15), QColor(Qt::white));

    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
} // namespace qor

/*
 * Checks the progress bar's size in a column layout, where its width follows the parent up to a
 * cap, and how much of it is painted in the given colour, read from a grabbed image.
 */
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(QorLinearProgressIndicator, IsTenHighAndAsWideAsTheParentUpToTwoThousand)
{
    for (const auto& [parentWidth, expectedWidth] : {std::pair{300, 300}, std::pair{3000, 2000}}) {
        QWidget parent;
        auto* layout = bareColumn(&parent);
        auto* bar = new QorLinearProgressIndicator(0.5, Qt::white);
        layout->addWidget(bar);
        parent.resize(parentWidth, 100);
        parent.show();
        QApplication::processEvents();
        EXPECT_EQ(bar->size(), QSize(expectedWidth, 10)) << "parent " << parentWidth;
    }
}

TEST(QorLinearProgressIndicator, FillsTheShareOfItsValue)
{
    QorLinearProgressIndicator bar(0.25, QColor(0xFF, 0x98, 0x00));
    bar.resize(400, 10);
    const QImage half = bar.grab().toImage();
    // A quarter of 400 is 100 pixels, so x = 50 lies inside the fill and x = 200 well outside it.
    EXPECT_EQ(half.pixelColor(50, 5), QColor(0xFF, 0x98, 0x00));
    EXPECT_NE(half.pixelColor(200, 5), QColor(0xFF, 0x98, 0x00));

    bar.setValue(1.5); // beyond the end: full
    const QImage full = bar.grab().toImage();
    // x = 390 is painted only if the fill covers more than 97 percent of the width.
    EXPECT_EQ(full.pixelColor(390, 5), QColor(0xFF, 0x98, 0x00));
}

} // namespace
} // namespace qor

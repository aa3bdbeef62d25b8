#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qor;

namespace {

const QString kLong =
    QStringLiteral("Prepress operator on the late shift, imposition and proofing of the folded brochures");

QImage grab(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How much ink a column of the image holds: the darkest pixel on white.
int ink(const QImage& image, int x)
{
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
        darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

TEST(QorTextTest, NowrapStaysOnOneLineAndFadesOutAtTheEnd)
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto* text = QorText::nowrap(kLong);
    auto* layout = bareColumn(&window);
    layout->addWidget(text);
    window.setFixedSize(200, 40);
    EXPECT_TRUE(text->noWrap());
    EXPECT_EQ(text->softWrap(), false);
    EXPECT_EQ(text->maxLines(), 1);

    const QImage image = grab(window);
    int inkAtStart = 0;
    for (int x = 0; x < 40; ++x)
        inkAtStart = std::max(inkAtStart, ink(image, x));
    EXPECT_GT(inkAtStart, 150);
    // The last pixels have faded to nothing, though the text goes on.
    EXPECT_LT(ink(image, text->width() - 1), 20);
    EXPECT_LT(ink(image, text->width() - 4), inkAtStart / 2);
}

TEST(QorTextTest, WrapsByDefaultWithinMaxLines)
{
    QorText wrapping(kLong);
    QorText limited(kLong, std::nullopt, std::nullopt, 2);
    QorText single(kLong, std::nullopt, false);
    const int oneLine = single.sizeHint().height();
    EXPECT_GT(wrapping.heightForWidth(120), 3 * oneLine);
    EXPECT_NEAR(limited.heightForWidth(120), 2 * oneLine, 1);
    EXPECT_FALSE(single.hasHeightForWidth());
}

TEST(QorTextTest, LineFeedsBreakLinesAndTwoOfThemLeaveAnEmptyLine)
{
    QorText one(QStringLiteral("First"));
    QorText broken(QStringLiteral("First\nSecond"));
    QorText gap(QStringLiteral("First\n\nSecond"));
    const int oneLine = one.sizeHint().height();
    EXPECT_NEAR(broken.sizeHint().height(), 2 * oneLine, 1);
    EXPECT_NEAR(gap.heightForWidth(400), 3 * oneLine, 3); // each line rounds up on its own
    // A line feed ends a line even where the text does not wrap.
    QorText single(QStringLiteral("First\nSecond"), std::nullopt, false);
    EXPECT_NEAR(single.sizeHint().height(), 2 * oneLine, 1);
}

TEST(QorTextTest, DimmedUsesTheLightenedMutedForeground)
{
    auto* text = dimmed(new QorText(QStringLiteral("v1.2.3")));
    std::unique_ptr<QorText> owned(text);
    EXPECT_EQ(text->effectiveStyle().color, lighten(QorColorSchemes::_lightNeutral().mutedForeground, 100));
    QorText plain(QStringLiteral("v1.2.3"));
    EXPECT_EQ(plain.effectiveStyle().color, QorColorSchemes::_lightNeutral().foreground);
}

TEST(QorTextTest, SizesFollowTheTextTheWidthAndTheFontAround)
{
    QWidget parent;
    auto* text = new QorText(kLong, std::nullopt, std::nullopt, std::nullopt, false, &parent);
    const QSize wide = text->sizeHint();
    const int narrow = text->heightForWidth(120);
    EXPECT_GT(narrow, text->heightForWidth(400));

    text->setText(QStringLiteral("Short"));
    EXPECT_LT(text->sizeHint().width(), wide.width());
    EXPECT_LT(text->heightForWidth(120), narrow);
    text->setText(kLong);
    EXPECT_EQ(text->sizeHint(), wide);
    EXPECT_EQ(text->heightForWidth(120), narrow);

    // The weight comes from the widgets around when the style leaves it open.
    QFont bold = parent.font();
    bold.setWeight(QFont::Bold);
    parent.setFont(bold);
    EXPECT_GT(text->sizeHint().width(), wide.width());
}

TEST(QorTextTest, ARememberedHeightAnswersOnlyWidthsThatBreakTheLinesAlike)
{
    // One text asked for widths in turn, against a fresh text asked for each width alone: around
    // the width the text needs, above and below it, narrowing and widening again.
    for (const QString& content : {QStringLiteral("Work Day"), QStringLiteral("Est. stop\nat noon"), kLong}) {
        const int natural = QorText(content).sizeHint().width();
        const int widths[] = {natural + 40, natural, natural - 1, natural / 2, natural + 1,
                              natural - 8,  1000,    natural / 3, natural};
        for (const std::optional<int> maxLines : {std::optional<int>(), std::optional<int>(2)}) {
            QorText asked(content, std::nullopt, std::nullopt, maxLines);
            for (const int width : widths) {
                QorText fresh(content, std::nullopt, std::nullopt, maxLines);
                EXPECT_EQ(asked.heightForWidth(width), fresh.heightForWidth(width))
                    << content.toStdString() << " at " << width << ", lines " << maxLines.value_or(0);
            }
        }
    }
}

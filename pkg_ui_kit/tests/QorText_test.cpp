/*
 * Checks a text widget on three levels: which pixels it repaints, how its glyphs look at the end
 * of a clipped line, and what sizes it reports to layouts. The paint test puts the text in a
 * window whose application-wide event filter records painted regions, then compares the screen
 * with a fresh rendering. The size tests mostly compare one text with another, or with its own
 * earlier answers, instead of fixed pixel counts, so they hold for whichever font is in use.
 */
#include "QorTestWaits.h"
#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"
#include "qor/ui_kit/theme/QorFonts.h"

#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace qor;

namespace {

// Has to be far wider than the 200 pixel window of the fade test and fill more than three lines at
// a width of 120.
const QString kLong =
    QStringLiteral("Prepress operator on the late shift, imposition and proofing of the folded brochures");

// Shows the window first so that its layout has run before the picture is taken. The exposure
// check is an EXPECT because the fatal ASSERT macros work only in functions that return void.
QImage grab(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How much ink a column of the image holds: the darkest pixel on white.
int ink(const QImage& image, int x)
{
    // Zero means a purely white column and 255 one with a black pixel; a darkest grey of 55 gives
    // 200.
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
        darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
    return darkest;
}

// A white window that holds one text, and what its paints covered.
class TextWindow : public QWidget
{
public:
    explicit TextWindow(QorText* text)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        bareColumn(this)->addWidget(text, 0, Qt::AlignLeft | Qt::AlignTop);
        resize(300, 100);
        // Filtering on the application catches the paint events of the text and its children too;
        // a filter on this window alone would see just the window's own.
        qApp->installEventFilter(this);
    }
    ~TextWindow() override { qApp->removeEventFilter(this); }

    // In window coordinates. It grows with each paint until the test clears it.
    QRegion painted;
    QList<QWidget*> paintedWidgets;

protected:
    // Observes without consuming: returning false lets each event go on to its widget, which would
    // otherwise stay unpainted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && event->type() == QEvent::Paint) {
            // A paint region is relative to its widget, so it is moved by the widget's offset: a
            // region starting at (2, 0) in a widget at (10, 5) is stored from (12, 5).
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(this, QPoint()));
            paintedWidgets << widget;
        }
        return false;
    }
};

} // namespace

TEST(QorTextTest, ATextThatKeepsItsSizeRepaintsOnlyTheGlyphsThatChanged)
{
    struct Case
    {
        const char* before;
        const char* after;
        std::optional<QString> family;
        double letterSpacing;
        int keptAtStart; // characters that stay at the start, or -1 where the size changes
        bool onBackdrop; // told that it lies on the window's white
    };
    // The kept count is the length of the common beginning: "01:00:59" and "01:01:00" share
    // "01:0", hence 4, while "09:59:59" and "10:00:00" share nothing. The last two rows change the
    // width of the text, so no part of it can be kept.
    const Case cases[] = {
        {"01:00:00", "01:00:01", QorFonts::monoFamily(), 4, 7, false},
        {"01:00:59", "01:01:00", QorFonts::monoFamily(), 0, 4, true},
        {"09:59:59", "10:00:00", QorFonts::monoFamily(), 4, 0, true},
        {"Paused", "Working", std::nullopt, 0, -1, false},
        {"Paused", "Working", std::nullopt, 0, -1, true},
    };
    for (const Case& c : cases) {
        auto* text = QorText::nowrap(
            QString::fromLatin1(c.before),
            QorTextStyle{.fontFamily = c.family, .fontSize = 40, .letterSpacing = c.letterSpacing});
        if (c.onBackdrop)
            text->setBackdrop(Qt::white);
        TextWindow window(text);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(test::eventually([&] { return !window.painted.isEmpty(); }));
        // Waits beyond the first paint before the record is cleared, so that late paints from
        // showing the window are not taken for repaints of the new text.
        ASSERT_TRUE(test::runPast(std::chrono::milliseconds(50)));
        // Taken before the change, so for texts that change size this is the area the old text
        // covered.
        const QRect place(text->mapTo(&window, QPoint()), text->size());
        window.painted = QRegion();
        window.paintedWidgets.clear();

        text->setText(QString::fromLatin1(c.after));
        ASSERT_TRUE(test::eventually([&] { return !window.painted.isEmpty(); }));
        // Copied before the grab below, because grab() renders the widgets again and those paints
        // pass through the same filter into the window's record.
        const QRegion painted = window.painted;
        const QList<QWidget*> paintedWidgets = window.paintedWidgets;
        // What the screen shows is what a fresh paint of the new text gives.
        const QImage shown =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, fresh) << c.before << " to " << c.after;
        // On its backdrop the text paints alone; otherwise the window paints beneath it.
        const bool textAlone = std::all_of(paintedWidgets.begin(), paintedWidgets.end(),
                                           [&](QWidget* widget) { return widget->parentWidget() == text; });
        // The glyphs are painted by a child of the text, hence the comparison with the parent
        // widget; a paint of the window or of the text widget itself makes this false.
        EXPECT_EQ(textAlone, c.onBackdrop) << c.before << " to " << c.after;
        if (c.keptAtStart < 0) {
            // The whole former area has to be painted again, or remains of the old text could stay
            // visible.
            EXPECT_TRUE(painted.contains(place)) << c.after;
        } else {
            // A monospaced text: each character takes an equal share of the width.
            const int keptWidth = place.width() * c.keptAtStart / int(std::strlen(c.before));
            // With a text 240 wide and 7 of 8 characters kept, the kept part is 210 wide, so
            // painting may start no further left than 206 pixels into the text. The 4 pixels leave
            // room for glyph edges and rounding.
            EXPECT_GE(painted.boundingRect().left(), place.left() + keptWidth - 4)
                << c.before << " to " << c.after;
        }
    }
}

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
    // The maximum over 40 columns is used because a single column may fall between two letters and
    // hold no ink.
    int inkAtStart = 0;
    for (int x = 0; x < 40; ++x)
        inkAtStart = std::max(inkAtStart, ink(image, x));
    EXPECT_GT(inkAtStart, 150);
    // The last pixels have faded to nothing, though the text goes on.
    EXPECT_LT(ink(image, text->width() - 1), 20);
    // Four pixels from the end the ink must already be below half, which a hard cut at the edge
    // would not give.
    EXPECT_LT(ink(image, text->width() - 4), inkAtStart / 2);
}

TEST(QorTextTest, WrapsByDefaultWithinMaxLines)
{
    QorText wrapping(kLong);
    // The third argument switches soft wrapping and the fourth limits the lines; std::nullopt
    // leaves either at its default, which here means wrapping without a limit.
    QorText limited(kLong, std::nullopt, std::nullopt, 2);
    QorText single(kLong, std::nullopt, false);
    const int oneLine = single.sizeHint().height();
    EXPECT_GT(wrapping.heightForWidth(120), 3 * oneLine);
    EXPECT_NEAR(limited.heightForWidth(120), 2 * oneLine, 1);
    // Without wrapping the height does not depend on the width, so a layout has no reason to ask
    // for it.
    EXPECT_FALSE(single.hasHeightForWidth());
}

TEST(QorTextTest, LineFeedsBreakLinesAndTwoOfThemLeaveAnEmptyLine)
{
    QorText one(QStringLiteral("First"));
    QorText broken(QStringLiteral("First\nSecond"));
    QorText gap(QStringLiteral("First\n\nSecond"));
    const int oneLine = one.sizeHint().height();
    EXPECT_NEAR(broken.sizeHint().height(), 2 * oneLine, 1);
    // At 400 pixels just the line feeds break this text: "First", an empty line and "Second" make
    // three.
    EXPECT_NEAR(gap.heightForWidth(400), 3 * oneLine, 3); // each line rounds up on its own
    // A line feed ends a line even where the text does not wrap.
    QorText single(QStringLiteral("First\nSecond"), std::nullopt, false);
    EXPECT_NEAR(single.sizeHint().height(), 2 * oneLine, 1);
}

TEST(QorTextTest, DimmedUsesTheLightenedMutedForeground)
{
    auto* text = dimmed(new QorText(QStringLiteral("v1.2.3")));
    std::unique_ptr<QorText> owned(text);
    // No theme is provided above the text, so the colours come from the light neutral scheme. The
    // undimmed text below is the counterpart that shows the plain foreground.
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
    // Going back to the first text must restore exactly the first sizes; a measurement left over
    // from "Short" would show here.
    text->setText(kLong);
    EXPECT_EQ(text->sizeHint(), wide);
    EXPECT_EQ(text->heightForWidth(120), narrow);

    // The weight comes from the widgets around when the style leaves it open.
    QFont bold = parent.font();
    bold.setWeight(QFont::Bold);
    // The text gets no call of its own: the change reaches it through font inheritance and must
    // still make it measure again, as bold glyphs are wider.
    parent.setFont(bold);
    EXPECT_GT(text->sizeHint().width(), wide.width());
}

TEST(QorTextTest, ARememberedHeightAnswersOnlyWidthsThatBreakTheLinesAlike)
{
    // One text asked for widths in turn, against a fresh text asked for each width alone: around
    // the width the text needs, above and below it, narrowing and widening again.
    for (const QString& content : {QStringLiteral("Work Day"), QStringLiteral("Est. stop\nat noon"), kLong}) {
        const int natural = QorText(content).sizeHint().width();
        // The order matters, since each answer may leave something behind for the next question.
        // For a natural width of 100 the sequence is 140, 100, 99, 50, 101, 92, 1000, 33, 100, so
        // it crosses the point where wrapping starts in both directions.
        const int widths[] = {natural + 40, natural, natural - 1, natural / 2, natural + 1,
                              natural - 8,  1000,    natural / 3, natural};
        for (const std::optional<int> maxLines : {std::optional<int>(), std::optional<int>(2)}) {
            QorText asked(content, std::nullopt, std::nullopt, maxLines);
            for (const int width : widths) {
                // Made anew for each width, so its answer cannot rest on an earlier one.
                QorText fresh(content, std::nullopt, std::nullopt, maxLines);
                EXPECT_EQ(asked.heightForWidth(width), fresh.heightForWidth(width))
                    << content.toStdString() << " at " << width << ", lines " << maxLines.value_or(0);
            }
        }
    }
}

#include "qor/app/ScreenCard.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qor;

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// What the card paints of `rows`, in place, on white.
QImage painted(ScreenCard& card, const QRect& rows)
{
    QImage image = blank(card.size());
    card.render(&image, rows.topLeft(), QRegion(rows), QWidget::RenderFlags());
    return image;
}

// The card's outline drawn in one go, on white.
QImage drawnAtOnce(const ScreenCard& card, QColor fill, QColor edge)
{
    QImage image = blank(card.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(card.rect()).adjusted(0.5, 0.5, -0.5, -0.5), ScreenCard::kRadius,
                            ScreenCard::kRadius);
    return image;
}

} // namespace

// Run in a process of its own (as CTest does), before anything else has painted a large shape.
TEST(ScreenCardTest, PaintsItsRoundedSurfaceWithoutHelperThreadsAndAsDrawnAtOnce)
{
    // The status card's see-through colours: every span of it is blended.
    QColor fill(0x25, 0x63, 0xEB);
    fill.setAlphaF(0.015f);
    QColor edge(0x25, 0x63, 0xEB);
    edge.setAlphaF(0.25f);
    ScreenCard card(fill, edge, 20);
    card.resize(415, 300);

    const int threads = threadCount();
    const QImage whole = painted(card, card.rect());
    // A repaint of a few rows, such as the ticking clock's, starting inside a band.
    const QRect rows(0, ScreenCard::kBandRows * 4 + 3, card.width(), 20);
    const QImage part = painted(card, rows);
    EXPECT_EQ(threadCount(), threads) << "Qt started helper threads to fill the card";

    const QImage expected = drawnAtOnce(card, fill, edge);
    EXPECT_TRUE(whole == expected);
    QImage expectedPart = blank(card.size());
    QPainter(&expectedPart).drawImage(rows, expected, rows);
    EXPECT_TRUE(part == expectedPart);
}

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
    // The status card's see-through colours, where every span is blended, and an opaque card.
    QColor clearFill(0x25, 0x63, 0xEB);
    clearFill.setAlphaF(0.015f);
    QColor clearEdge(0x25, 0x63, 0xEB);
    clearEdge.setAlphaF(0.25f);
    const std::pair<QColor, QColor> colours[] = {{clearFill, clearEdge},
                                                 {QColor(0x25, 0x63, 0xEB), QColor(0x1D, 0x4E, 0xD8)}};
    for (const auto& [fill, edge] : colours) {
        ScreenCard card(fill, edge, 20);
        card.resize(415, 300);
        const QImage expected = drawnAtOnce(card, fill, edge);
        const QRect repaints[] = {
            card.rect(),
            // A few rows, starting inside a band.
            QRect(0, ScreenCard::kBandRows * 4 + 3, card.width(), 20),
            // A ticking clock's: inside the straight part, where the card is its fill alone.
            QRect(40, ScreenCard::kBandRows * 4 + 3, 300, 60),
            // Just inside the straight edge and the rounded corner.
            QRect(1, int(ScreenCard::kRadius), 30, 40),
            QRect(1, 1, 30, 30),
        };
        for (const QRect& repaint : repaints) {
            const int threads = threadCount();
            const QImage part = painted(card, repaint);
            EXPECT_EQ(threadCount(), threads) << "Qt started helper threads to fill the card";
            QImage expectedPart = blank(card.size());
            QPainter(&expectedPart).drawImage(repaint, expected, repaint);
            EXPECT_TRUE(part == expectedPart)
                << "alpha " << fill.alpha() << ", repaint at " << repaint.x() << "," << repaint.y() << " "
                << repaint.width() << "x" << repaint.height();
        }
    }
}

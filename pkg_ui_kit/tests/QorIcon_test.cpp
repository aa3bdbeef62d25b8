/*
 * Checks which glyph an icon member maps to, and which colour and size an icon takes. The first
 * test walks a table of members, positions and code points and compares it with the loaded icon
 * font. The second paints icons into images through a shared helper and compares pixels, then
 * reads the colour and size of icons that were given neither, once below a theme provider and once
 * standing alone.
 */
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorIconTheme.h"

#include <QFontInfo>
#include <QImage>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace qor;

namespace {

struct Row
{
    QorIcons icon;
    int position;
    int codePoint;
};

const Row kTable[] = {
    {QorIcons::alert, 2, 0xE07B},          {QorIcons::briefcase, 48, 0xE066},
    {QorIcons::chevronsLeft, 41, 0xE076},  {QorIcons::chevronsRight, 42, 0xE077},
    {QorIcons::clock, 45, 0xE08B},         {QorIcons::clockAlert, 46, 0xE62E},
    {QorIcons::info, 158, 0xE0FE},         {QorIcons::menu, 190, 0xE118},
    {QorIcons::navigateBack, 198, 0xE04C}, {QorIcons::pause, 218, 0xE131},
    {QorIcons::pauseCircle, 219, 0xE084},  {QorIcons::play, 220, 0xE13F},
    {QorIcons::playCircle, 221, 0xE085},   {QorIcons::refresh, 235, 0xE147},
    {QorIcons::warning, 301, 0xE32F},
};

QImage render(QorIcon& icon)
{
    icon.resize(icon.sizeHint());
    QImage image(icon.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps unpainted pixels transparent, so comparing two images
    // compares glyphs and not widget backgrounds.
    icon.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

TEST(QorIconTest, EachMemberMapsToItsGlyphInTheShippedLucideFont)
{
    QorFonts::ensureLoaded();
    QFont font(QorFonts::iconFamily());
    font.setPixelSize(24);
    // QFontInfo reports the font Qt really matched. If the family had not loaded, Qt would
    // substitute another one and the glyph checks below would examine the wrong font, so the test
    // stops here.
    ASSERT_EQ(QFontInfo(font).family(), QorFonts::iconFamily());
    const QRawFont raw = QRawFont::fromFont(font);
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(position(row.icon), row.position);
        EXPECT_EQ(QorIcon::iconData(row.icon), (QorIconData{row.codePoint, QorFonts::iconFamily(), false}));
        EXPECT_TRUE(raw.supportsCharacter(char32_t(row.codePoint)));
    }
}

TEST(QorIconTest, DrawsDistinctGlyphsInTheGivenOrInheritedColour)
{
    QorIcon play(QorIcons::play, QColor(Qt::red));
    QorIcon pause(QorIcons::pause, QColor(Qt::red));
    const QImage playImage = render(play);
    EXPECT_NE(playImage, render(pause));

    // Every painted pixel of a coloured icon is that colour.
    bool painted = false;
    for (int y = 0; y < playImage.height(); ++y)
        for (int x = 0; x < playImage.width(); ++x) {
            const QColor pixel = playImage.pixelColor(x, y);
            // Edge pixels are antialiased and blended with transparency, so the exact comparison
            // is limited to fully opaque ones. The flag proves that there was at least one to
            // compare.
            if (pixel.alpha() == 255) {
                painted = true;
                EXPECT_EQ(pixel, QColor(Qt::red));
            }
        }
    EXPECT_TRUE(painted);

    // Without a colour or size of its own, the icon follows the surrounding icon theme.
    auto* inherited = new QorIcon(QorIcons::menu);
    QorProvider<QorIconTheme> theme(
        [](QWidget*) {
            return QorIconTheme{QColor(0x12, 0x34, 0x56), 20.0};
        },
        {}, inherited);
    EXPECT_EQ(inherited->effectiveColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(inherited->iconSize(), 20);

    QorIcon bare(QorIcons::menu);
    EXPECT_EQ(bare.effectiveColor(), QorColorSchemes::_lightNeutral().foreground);
    EXPECT_EQ(bare.iconSize(), QorIcon::kDefaultSize);
}

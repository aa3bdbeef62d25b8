/*
 * Paints one icon as a glyph of the icon font. iconData() turns the icon into a code point and
 * font family, while the size and colour are read from the surrounding icon theme at each use. A
 * parent can thus restyle its icons by changing that theme, followed by a geometry update and a
 * repaint.
 */
#include "qor/ui_kit/controls/QorIcon.h"

#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorIconTheme.h"

#include <QPainter>
#include <cmath>

namespace qor {

QorIcon::QorIcon(QorIcons icon, std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), _icon(icon), _color(std::move(color))
{
    // The glyphs come from a font the application has to load, so this runs before anything is
    // measured or painted.
    QorFonts::ensureCommonLoaded();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

QorIconData QorIcon::iconData(QorIcons icon)
{
    const auto lucide = [](int codePoint) { return QorIconData{codePoint, QorFonts::iconFamily(), false}; };
    switch (icon) {
    case QorIcons::alert:
        return lucide(0xE07B);
    case QorIcons::chevronsLeft:
        return lucide(0xE076);
    case QorIcons::chevronsRight:
        return lucide(0xE077);
    case QorIcons::clock:
        return lucide(0xE08B);
    case QorIcons::clockAlert:
        return lucide(0xE62E);
    case QorIcons::briefcase:
        return lucide(0xE066);
    case QorIcons::info:
        return lucide(0xE0FE);
    case QorIcons::menu:
        return lucide(0xE118);
    case QorIcons::navigateBack:
        return lucide(0xE04C);
    case QorIcons::pause:
        return lucide(0xE131);
    case QorIcons::pauseCircle:
        return lucide(0xE084);
    case QorIcons::play:
        return lucide(0xE13F);
    case QorIcons::playCircle:
        return lucide(0xE085);
    case QorIcons::refresh:
        return lucide(0xE147);
    case QorIcons::warning:
        return lucide(0xE32F);
    }
    // The switch has no default, so a new icon needs its own case; reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

void QorIcon::setColor(std::optional<QColor> color)
{
    _color = std::move(color);
    // A colour never changes the size, so a repaint is enough.
    update();
}

int QorIcon::iconSize() const
{
    const std::optional<double> size = QorIconTheme::of(this).size;
    // Theme sizes may be fractions, as in a scaled button: 13.5 becomes 14 pixels.
    return size ? int(std::lround(*size)) : kDefaultSize;
}

QColor QorIcon::effectiveColor() const
{
    // The icon's own colour wins, then the theme's, then the scheme's foreground.
    if (_color)
        return *_color;
    return QorIconTheme::of(this).color.value_or(colorScheme(this).foreground);
}

QSize QorIcon::sizeHint() const
{
    return {iconSize(), iconSize()};
}

void QorIcon::paintEvent(QPaintEvent*)
{
    const QorIconData data = iconData(_icon);
    const int size = iconSize();
    QFont font(data.fontFamily);
    font.setPixelSize(size);
    // Hinting would shift the outlines to the pixel grid and distort the drawing.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(effectiveColor());
    // The glyphs fill the em square from the baseline up, so a square of the font's pixel size
    // centred in the widget holds the icon exactly.
    const QRect square((width() - size) / 2, (height() - size) / 2, size, size);
    const char32_t codePoint = char32_t(data.codePoint);
    // The length of 1 is required, since the single code point has no terminator after it.
    painter.drawText(square, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}

} // namespace qor

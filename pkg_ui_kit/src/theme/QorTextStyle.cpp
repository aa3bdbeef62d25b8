/*
 * Combines partly filled text styles and applies them to a QFont, where an unset field means that
 * the value underneath stays.
 */
#include "qor/ui_kit/theme/QorTextStyle.h"

#include "qor/ui_kit/theme/QorFonts.h"

#include <QtMath>

namespace qor {

namespace {
template <class V> void overrideWith(std::optional<V>& field, const std::optional<V>& other)
{
    if (other)
        field = other;
}
} // namespace

QorTextStyle QorTextStyle::merge(const QorTextStyle& other) const
{
    QorTextStyle merged = *this;
    overrideWith(merged.fontFamily, other.fontFamily);
    overrideWith(merged.fontSize, other.fontSize);
    overrideWith(merged.fontWeight, other.fontWeight);
    overrideWith(merged.italic, other.italic);
    overrideWith(merged.color, other.color);
    overrideWith(merged.letterSpacing, other.letterSpacing);
    overrideWith(merged.height, other.height);
    return merged;
}

// QFont has no place for color and height, so a caller has to handle these itself.
QFont QorTextStyle::applyTo(QFont font) const
{
    if (fontFamily)
        font.setFamilies({*fontFamily});
    // Rounded to whole pixels and kept at 1 or more, as QFont rejects a pixel size of 0: 15.4
    // gives 15 and 0.3 gives 1.
    if (fontSize)
        font.setPixelSize(qMax(1, qRound(*fontSize)));
    if (fontWeight)
        font.setWeight(static_cast<QFont::Weight>(*fontWeight));
    if (italic)
        font.setItalic(*italic);
    if (letterSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    // Comes last because the faces to load depend on the family, weight and slant set above.
    QorFonts::ensureLoadedFor(font);
    return font;
}

} // namespace qor

/*
 * Supplies the light neutral colour scheme, taking it from a table keyed by customer theme when
 * that has an entry and otherwise building it from a fixed set of source colours.
 */
#include "qor/ui_kit/theme/QorColorSchemes.h"

namespace qor {

namespace {
// fromRgba() keeps the top byte as alpha, whereas the QColor(QRgb) constructor ignores it;
// 0xFF0A0A0A gives alpha 255 with red, green and blue at 10.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}
} // namespace

QorColorScheme QorColorSchemes::neutralLightSource()
{
    return {
        .brightness = Brightness::light,
        .background = argb(0xFFFFFFFF),
        .foreground = argb(0xFF0A0A0A),
        .card = argb(0xFFFFFFFF),
        .cardForeground = argb(0xFF0A0A0A),
        .popover = argb(0xFFFFFFFF),
        .popoverForeground = argb(0xFF0A0A0A),
        .primary = argb(0xFF171717),
        .primaryForeground = argb(0xFFFAFAFA),
        .secondary = argb(0xFFF5F5F5),
        .secondaryForeground = argb(0xFF171717),
        .muted = argb(0xFFF5F5F5),
        .mutedForeground = argb(0xFF737373),
        .accent = argb(0xFFF5F5F5),
        .accentForeground = argb(0xFF171717),
        .destructive = argb(0xFFEF4444),
        .destructiveForeground = argb(0xFFFAFAFA),
        .border = argb(0xFFE5E5E5),
        .input = argb(0xFFE5E5E5),
        .ring = argb(0xFF0A0A0A),
        .chart1 = argb(0xFFE76E50),
        .chart2 = argb(0xFF2A9D90),
        .chart3 = argb(0xFF274754),
        .chart4 = argb(0xFFE8C468),
        .chart5 = argb(0xFFF4A462),
        .customerTheme = QorCustomerTheme::neutral,
    };
}

QorColorScheme QorColorSchemes::_lightNeutral()
{
    const auto& registered = _light();
    if (auto found = registered.find(QorCustomerTheme::neutral); found != registered.end())
        return found->second;
    return QorColorScheme::fromColorScheme(neutralLightSource());
}

const std::map<QorCustomerTheme, QorColorScheme>& QorColorSchemes::_light()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const std::map<QorCustomerTheme, QorColorScheme> light;
    return light;
}

} // namespace qor

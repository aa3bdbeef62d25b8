/*
 * Assembles the neutral customer scheme from a list of extensions for the themed parts, the Geist
 * typography and a flag for the app bar.
 */
#include "qor/ui_kit/theme/QorCustomerSchemes.h"

#include "qor/ui_kit/theme/QorDrawerMenuItemScheme.h"
#include "qor/ui_kit/theme/QorDrawerScheme.h"
#include "qor/ui_kit/theme/QorFormFieldScheme.h"
#include "qor/ui_kit/theme/QorPaddingScheme.h"
#include "qor/ui_kit/theme/QorSidebarScheme.h"

namespace qor {

QorCustomerScheme QorCustomerSchemes::_schemeNeutral()
{
    const auto mode = ThemeMode::system;
    // The true at the end is appBarColoredTextOnly, and scaling keeps its default argument. Each
    // std::nullopt leaves an optional value unset; the sidebar is the one part given explicit
    // colours, opaque since their top byte is 0xFF.
    return QorCustomerScheme(
        {
            std::make_shared<QorPaddingScheme>(mode, 20),
            std::make_shared<QorFormFieldScheme>(mode, std::nullopt, std::nullopt, std::nullopt,
                                                 std::nullopt),
            std::make_shared<QorDrawerScheme>(mode, std::nullopt, std::nullopt),
            std::make_shared<QorDrawerMenuItemScheme>(mode, std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt),
            std::make_shared<QorSidebarScheme>(mode, QColor::fromRgba(0xFF1A1A1A),
                                               QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFB3B3B3),
                                               QColor::fromRgba(0xFF1A1A1A), QColor::fromRgba(0xFFFFFFFF)),
        },
        QorTypography::geist(), true);
}

} // namespace qor

/*
 * Carries four optional colours for the drawer's menu items in one theme mode, two for the plain
 * state and two for the selected one. As an extension it is found by its type through
 * QorCustomerScheme::ext.
 */
#pragma once

#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"

#include <QColor>
#include <optional>

namespace qor {

// Drawer menu item overrides; absent settings leave the kit's look.
class QorDrawerMenuItemScheme : public QorCustomerSchemeExtension
{
public:
    // All four colours have the same type, so swapped arguments still compile; the order is
    // background before foreground, plain before selected.
    QorDrawerMenuItemScheme(ThemeMode themeMode, std::optional<QColor> backgroundColor,
                            std::optional<QColor> foregroundColor,
                            std::optional<QColor> selectedBackgroundColor,
                            std::optional<QColor> selectedForegroundColor)
        : QorCustomerSchemeExtension(themeMode), _backgroundColor(backgroundColor),
          _foregroundColor(foregroundColor), _selectedBackgroundColor(selectedBackgroundColor),
          _selectedForegroundColor(selectedForegroundColor)
    {}

    // The reference points into this object, and the optional must be checked before its colour is
    // used.
    const std::optional<QColor>& backgroundColor() const { return _backgroundColor; }
    const std::optional<QColor>& foregroundColor() const { return _foregroundColor; }
    const std::optional<QColor>& selectedBackgroundColor() const { return _selectedBackgroundColor; }
    const std::optional<QColor>& selectedForegroundColor() const { return _selectedForegroundColor; }

private:
    std::optional<QColor> _backgroundColor;
    std::optional<QColor> _foregroundColor;
    std::optional<QColor> _selectedBackgroundColor;
    std::optional<QColor> _selectedForegroundColor;
};

} // namespace qor

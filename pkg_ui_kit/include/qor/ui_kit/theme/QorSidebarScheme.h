/*
 * Carries five sidebar colours for one theme mode, found by type through QorCustomerScheme::ext.
 * Unlike the drawer item and form field extensions, it has no optional values, so there is no way
 * to leave a colour unset.
 */
#pragma once

#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"

#include <QColor>

namespace qor {

// Sidebar colours.
class QorSidebarScheme : public QorCustomerSchemeExtension
{
public:
    // The five colours share one type, so only their order tells them apart; the selected pair
    // comes last.
    QorSidebarScheme(ThemeMode themeMode, QColor background, QColor foreground, QColor mutedForeground,
                     QColor selectedBackground, QColor selectedForeground)
        : QorCustomerSchemeExtension(themeMode), _background(background), _foreground(foreground),
          _mutedForeground(mutedForeground), _selectedBackground(selectedBackground),
          _selectedForeground(selectedForeground)
    {}

    QColor background() const { return _background; }
    QColor foreground() const { return _foreground; }
    QColor mutedForeground() const { return _mutedForeground; }
    QColor selectedBackground() const { return _selectedBackground; }
    QColor selectedForeground() const { return _selectedForeground; }

private:
    QColor _background;
    QColor _foreground;
    QColor _mutedForeground;
    QColor _selectedBackground;
    QColor _selectedForeground;
};

} // namespace qor

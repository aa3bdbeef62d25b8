#pragma once

#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"

#include <QColor>
#include <optional>

namespace qor {

// Drawer overrides; without a background colour the drawer takes the colour scheme's background.
class QorDrawerScheme : public QorCustomerSchemeExtension
{
public:
    QorDrawerScheme(ThemeMode themeMode, std::optional<QColor> backgroundColor, std::optional<double> width)
        : QorCustomerSchemeExtension(themeMode), _backgroundColor(backgroundColor), _width(width)
    {}

    const std::optional<QColor>& backgroundColor() const { return _backgroundColor; }
    const std::optional<double>& width() const { return _width; }

private:
    std::optional<QColor> _backgroundColor;
    std::optional<double> _width;
};

} // namespace qor

/*
 * Carries optional colours and a corner radius for form fields in one theme mode, stored in a
 * customer scheme as an extension and found by type. The values are fixed at construction.
 */
#pragma once

#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"

#include <QColor>
#include <optional>

namespace qor {

// Form field overrides; absent settings leave the kit's look.
class QorFormFieldScheme : public QorCustomerSchemeExtension
{
public:
    QorFormFieldScheme(ThemeMode themeMode, std::optional<QColor> fillColor,
                       std::optional<QColor> borderColor, std::optional<QColor> focusColor,
                       std::optional<double> borderRadius)
        : QorCustomerSchemeExtension(themeMode), _fillColor(fillColor), _borderColor(borderColor),
          _focusColor(focusColor), _borderRadius(borderRadius)
    {}

    const std::optional<QColor>& fillColor() const { return _fillColor; }
    const std::optional<QColor>& borderColor() const { return _borderColor; }
    const std::optional<QColor>& focusColor() const { return _focusColor; }
    // An empty optional and a radius of 0 are different: 0 is a setting of its own, so test for
    // presence, not for the number.
    const std::optional<double>& borderRadius() const { return _borderRadius; }

private:
    std::optional<QColor> _fillColor;
    std::optional<QColor> _borderColor;
    std::optional<QColor> _focusColor;
    std::optional<double> _borderRadius;
};

} // namespace qor

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace qor {

// A text style sets only what it holds; merging lets a more specific style win field by field.
struct QorTextStyle
{
    std::optional<QString> fontFamily = {};
    std::optional<double> fontSize = {}; // logical pixels
    std::optional<int> fontWeight = {};  // 100 (thin) to 900 (black)
    std::optional<bool> italic = {};
    std::optional<QColor> color = {};
    std::optional<double> letterSpacing = {}; // logical pixels
    std::optional<double> height = {};        // line height as a multiple of the font size

    // This style with every field that `other` sets taken from `other`.
    QorTextStyle merge(const QorTextStyle& other) const;

    // `font` with the family, size, weight, italic and letter spacing of this style applied.
    QFont applyTo(QFont font) const;

    bool operator==(const QorTextStyle&) const = default;
};

} // namespace qor

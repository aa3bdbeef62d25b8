#pragma once

#include "qor/ui_kit/controls/QorIconData.h"
#include "qor/ui_kit/controls/QorIcons.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace qor {

// Draws the glyph of a QorIcons member: in `color` when given, otherwise in the colour of the
// surrounding icon theme; its size is the icon theme's.
class QorIcon : public QWidget
{
    Q_OBJECT

public:
    // The size where no icon theme gives one.
    static constexpr int kDefaultSize = 24;

    explicit QorIcon(QorIcons icon, std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    // The glyph of `icon`; a fixed table with one entry per member.
    static QorIconData iconData(QorIcons icon);

    QorIcons icon() const { return _icon; }
    const std::optional<QColor>& color() const { return _color; }
    void setColor(std::optional<QColor> color);

    // Edge length in logical pixels of the square the glyph fills.
    int iconSize() const;

    // The colour the glyph is drawn in.
    QColor effectiveColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QorIcons _icon;
    std::optional<QColor> _color;
};

} // namespace qor

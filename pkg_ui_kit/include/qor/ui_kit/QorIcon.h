#pragma once

#include "qor/ui_kit/QorIconData.h"
#include "qor/ui_kit/QorIcons.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace qor {

// Draws the glyph of a QorIcons member: in `color` when given, otherwise in the foreground
// colour of the surrounding palette (a button sets it for its content).
class QorIcon : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultSize = 16;

    explicit QorIcon(QorIcons icon, std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    // The glyph of `icon`; a fixed table with one entry per member.
    static QorIconData iconData(QorIcons icon);

    QorIcons icon() const { return _icon; }
    const std::optional<QColor>& color() const { return _color; }
    void setColor(std::optional<QColor> color);

    // Edge length in logical pixels of the square the glyph fills.
    int iconSize() const { return _size; }
    void setIconSize(int size);

    // The colour the glyph is drawn in.
    QColor effectiveColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QorIcons _icon;
    std::optional<QColor> _color;
    int _size = kDefaultSize;
};

} // namespace qor

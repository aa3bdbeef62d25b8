#pragma once

#include "qor/ui_kit/theme/QorColorScheme.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <optional>

namespace qor {

struct QorDefaultTextStyle;
struct QorIconTheme;

// The kit's painted button: an optional leading widget and a content widget on a flat surface.
// Texts and icons inside take the button's foreground colour, text style and icon size.
class QorKitButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Variant
    {
        primary,
        outline,
        link,
        ghost,
    };

    enum class Shape
    {
        rectangle,
        circle,
    };

    struct Style
    {
        Variant variant = Variant::primary;
        Shape shape = Shape::rectangle;
        // The explicit style of filled and round buttons: in the plain and hovered states only,
        // `background` (the primary colour when absent), at 0.8 alpha when hovered, under the
        // primary foreground.
        bool explicitStyle = false;
        std::optional<QColor> background;
        // Centred content keeps the button at its natural size; left-aligned content lets it
        // stretch across its row and grow to the lines its content wraps into.
        Qt::Alignment contentAlignment = Qt::AlignHCenter;
    };

    static constexpr int kIconSize = 16;

    QorKitButton(Style style, QWidget* leading, QWidget* content, QWidget* parent = nullptr);

    const Style& style() const { return _style; }

    // Draws the button and its content at `scale` of their size.
    void setContentScale(double scale);

    bool isHovered() const { return _hovered; }

    // The colours of the current state.
    QColor currentBackground() const;
    QColor currentForeground() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _refreshState();
    bool _usesExplicitStyle() const;
    int _scaled(int value) const;

    Style _style;
    QWidget* _row;
    QorDefaultTextStyle* _textStyle = nullptr;
    QorIconTheme* _iconTheme = nullptr;
    double _scale = 1.0;
    bool _hovered = false;
    bool _keyboardFocus = false;
};

} // namespace qor

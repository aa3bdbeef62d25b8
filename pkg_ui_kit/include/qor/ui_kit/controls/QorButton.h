#pragma once

#include "qor/ui_kit/controls/QorButtonMode.h"
#include "qor/ui_kit/controls/QorIcons.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

namespace qor {

class QorDisabled;
class QorIcon;
class QorKitButton;

// Every button of the application: one of the kit's variants picked by `mode`, with a hand
// cursor, locked and dimmed while disabled (through the plain QWidget API).
class QorButton : public QWidget
{
    Q_OBJECT

public:
    QorButton(QorButtonMode mode, QWidget* child, std::function<void()> onPressed, bool disabled = false,
              QorIcon* icon = nullptr, std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    // A filled button with a label; `color` replaces the kit's primary background.
    static QorButton* filled(const QString& label, std::optional<QColor> color,
                             std::function<void()> onPressed, bool disabled = false,
                             std::optional<QorIcons> icon = std::nullopt);
    // An outline button showing one icon.
    static QorButton* icon(QorIcons icon, std::function<void()> onPressed, bool disabled = false);
    // A round button showing one icon on `color` (the primary colour when absent).
    static QorButton* fab(std::optional<QColor> color, QorIcons icon, std::function<void()> onPressed);

    QorButtonMode mode() const { return _mode; }
    const std::optional<QColor>& color() const { return _color; }
    bool disabled() const { return !isEnabled(); }

    // Draws the button at `scale` of its size about its centre; the layout space stays unscaled.
    void setScale(double scale);
    double scale() const { return _scale; }

    QorKitButton* kitButton() const { return _kitButton; }
    QorDisabled* disabledArea() const { return _disabledArea; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _placeArea();

    QorButtonMode _mode;
    std::optional<QColor> _color;
    std::function<void()> _onPressed;
    double _scale = 1.0;
    QorKitButton* _kitButton;
    QorDisabled* _disabledArea;
};

// The button drawn at 0.75 of its size about its centre.
QorButton* scaled(QorButton* button);

} // namespace qor

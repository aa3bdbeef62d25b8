/*
 * Wraps a QorKitButton in a QorDisabled area and maps each button mode to a kit style. A click on
 * the inner button reaches the callback given at construction. There is no layout: _placeArea()
 * centres the area by hand, which lets setScale() shrink what is drawn while sizeHint() keeps
 * reporting the unscaled size. Whatever changes the scale, the content or the widget's size
 * therefore has to end in _placeArea().
 */
#include "qor/ui_kit/controls/QorButton.h"

#include "controls/QorKitStyle.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"

#include <QEvent>
#include <cmath>

namespace qor {

namespace {

// Only the fab and filled modes use the colour; the icon and link modes ignore it.
QorKitButton::Style styleFor(QorButtonMode mode, const std::optional<QColor>& color)
{
    QorKitButton::Style style;
    switch (mode) {
    // The explicit style is set even without a colour; the kit button then falls back to the
    // scheme's primary colour.
    case QorButtonMode::fab:
        style.shape = QorKitButton::Shape::circle;
        style.explicitStyle = true;
        style.background = color;
        break;
    case QorButtonMode::filled:
        // Without a colour the kit's primary style stays as it is.
        style.explicitStyle = color.has_value();
        style.background = color;
        break;
    case QorButtonMode::icon:
        style.variant = QorKitButton::Variant::outline;
        break;
    case QorButtonMode::link:
        style.variant = QorKitButton::Variant::link;
        break;
    }
    return style;
}

} // namespace

QorButton::QorButton(QorButtonMode mode, QWidget* child, std::function<void()> onPressed, bool disabled,
                     QorIcon* icon, std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), _mode(mode), _color(std::move(color)), _onPressed(std::move(onPressed))
{
    _kitButton = new QorKitButton(styleFor(mode, _color), icon, child);
    // An empty callback is allowed, and the click then does nothing.
    connect(_kitButton, &QAbstractButton::clicked, this, [this] {
        if (isEnabled() && _onPressed)
            _onPressed();
    });
    // Locked and dimmed with the button: Qt disables the area with it.
    _disabledArea = new QorDisabled(false, _kitButton, this);
    setEnabled(!disabled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _placeArea();
}

QorButton* QorButton::filled(const QString& label, std::optional<QColor> color,
                             std::function<void()> onPressed, bool disabled, std::optional<QorIcons> icon)
{
    return new QorButton(QorButtonMode::filled, new QorText(label), std::move(onPressed), disabled,
                         icon ? new QorIcon(*icon) : nullptr, std::move(color));
}

QorButton* QorButton::icon(QorIcons icon, std::function<void()> onPressed, bool disabled)
{
    return new QorButton(QorButtonMode::icon, new QorIcon(icon), std::move(onPressed), disabled);
}

QorButton* QorButton::fab(std::optional<QColor> color, QorIcons icon, std::function<void()> onPressed)
{
    return new QorButton(QorButtonMode::fab, new QorIcon(icon), std::move(onPressed), false, nullptr,
                         std::move(color));
}

void QorButton::setScale(double scale)
{
    _scale = scale;
    // The content is scaled first, because the size hint and the placement below both depend on
    // it.
    _kitButton->setContentScale(scale);
    updateGeometry();
    _placeArea();
}

QSize QorButton::sizeHint() const
{
    // The unscaled size: scaling never changes the space the button takes.
    const QSize hint = _disabledArea->sizeHint();
    // Divides the scale out again: an area 75 wide at 0.75 asks for 100. Rounding up keeps a
    // fraction from costing the content a pixel. The scale must not be zero.
    return QSize(int(std::ceil(hint.width() / _scale)), int(std::ceil(hint.height() / _scale)));
}

QSize QorButton::minimumSizeHint() const
{
    return sizeHint();
}

bool QorButton::event(QEvent* event)
{
    // The button places its area itself: a change of the content's size comes here.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        _placeArea();
    }
    return QWidget::event(event);
}

void QorButton::resizeEvent(QResizeEvent*)
{
    _placeArea();
}

void QorButton::_placeArea()
{
    // A button of 100 by 40 at 0.75 gets an area of 75 by 30, placed at 12, 5.
    const QSize size = (QSizeF(this->size()) * _scale).toSize();
    _disabledArea->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

// Changes the button it is given and returns that same one, so the call can wrap a factory such as
// QorButton::icon().
QorButton* scaled(QorButton* button)
{
    button->setScale(0.75);
    return button;
}

} // namespace qor

/*
 * A push button that draws its own background, outline, link underline and focus ring, and holds
 * arbitrary widgets as content. Hover, enabled, focus and scale changes all end in
 * _refreshState(), which writes the current text style and icon theme into two providers wrapped
 * around the content, then asks for new geometry and a repaint. Colours are worked out afresh from
 * the scheme on each call and not stored. QorKeyboardFocus decides whether gaining the focus shows
 * the ring, and hears of every loss of focus so that the look can pass to the next control.
 */
#include "qor/ui_kit/controls/QorKitButton.h"

#include "controls/QorKeyboardFocus.h"
#include "controls/QorKitStyle.h"
#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorIconTheme.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qor {

QorKitButton::QorKitButton(Style style, QWidget* leading, QWidget* content, QWidget* parent)
    : QAbstractButton(parent), _style(std::move(style))
{
    setAttribute(Qt::WA_Hover);
    // A click never takes the keyboard focus: it would move on to a neighbour when the click
    // disables the button, and that neighbour would show the focused look.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    _row = new QWidget;
    // The button takes every click on its content.
    _row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = bareRow(_row);
    // Either part may be null and is then left out, so it adds no gap.
    for (QWidget* part : {leading, content}) {
        if (part)
            row->addWidget(part, 0, Qt::AlignVCenter);
    }
    // The content reads its text style and icon theme from these carriers; the button changes
    // what they hold with its state.
    auto* icons = new QorProvider<QorIconTheme>([](QWidget*) { return QorIconTheme{}; },
                                                [this](QorIconTheme& theme) { _iconTheme = &theme; }, _row);
    auto* texts = new QorProvider<QorDefaultTextStyle>(
        [](QWidget*) { return QorDefaultTextStyle{}; },
        [this](QorDefaultTextStyle& style) { _textStyle = &style; }, icons);
    // Both carrier pointers have to be set before setContentScale() runs below, because
    // _refreshState() does nothing while either is null.
    texts->valueAddress();
    icons->valueAddress();
    // The carriers cover the button too, so they must let the mouse through just as the row does.
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* layout = new QHBoxLayout(this);
    const bool centred = _style.contentAlignment.testFlag(Qt::AlignHCenter);
    // Centred content gets a stretch on both sides; otherwise the only stretch follows it and
    // keeps it at the leading edge.
    if (centred)
        layout->addStretch();
    layout->addWidget(texts, 0, Qt::AlignVCenter);
    layout->addStretch();
    if (!centred) {
        // Stretched content may wrap; the button then grows to the lines it needs.
        QSizePolicy stretched(QSizePolicy::Expanding, QSizePolicy::Preferred);
        stretched.setHeightForWidth(true);
        setSizePolicy(stretched);
    }
    // Comes last because it needs the layout, the row and both carriers.
    setContentScale(1.0);
}

void QorKitButton::setContentScale(double scale)
{
    // Margins, spacing, minimum size and, through _refreshState(), the fonts and icons all derive
    // from this one factor, so they have to be redone together.
    _scale = scale;
    const int padding = _scaled(QorKitStyle::kPadding);
    layout()->setContentsMargins(padding, padding, padding, padding);
    _row->layout()->setSpacing(_scaled(QorKitStyle::kGap));
    const int side =
        _scaled(_style.shape == Shape::circle ? QorKitStyle::kFabSize : QorKitStyle::kControlHeight);
    setMinimumSize(side, side);
    _refreshState();
}

int QorKitButton::_scaled(int value) const
{
    // Rounds to the nearest pixel: 10 at a scale of 0.75 is 7.5 and becomes 8.
    return int(std::lround(value * _scale));
}

bool QorKitButton::_usesExplicitStyle() const
{
    // An explicit colour gives way while the button is disabled or shows the keyboard focus; the
    // colours of the variant then apply.
    return _style.explicitStyle && isEnabled() && !_keyboardFocus;
}

QColor QorKitButton::currentBackground() const
{
    const QorColorScheme scheme = colorScheme(this);
    // A press counts as hot too, so a button held down by the keyboard lights up without the
    // pointer.
    const bool hot = isEnabled() && (_hovered || isDown());
    if (_usesExplicitStyle()) {
        const QColor background = _style.background.value_or(scheme.primary);
        return hot ? scaleAlpha(background, 0.8) : background;
    }
    switch (_style.variant) {
    case Variant::primary:
        // Only the primary variant has a disabled background of its own; the others stay at their
        // resting one, since a disabled button is never hot.
        if (!isEnabled())
            return scheme.muted;
        return hot ? scaleAlpha(scheme.primary, 0.9) : scheme.primary;
    case Variant::outline:
        return hot ? scheme.accent : scheme.background;
    case Variant::ghost:
        return hot ? scheme.muted : QColor(Qt::transparent);
    case Variant::link:
        return Qt::transparent;
    }
    Q_UNREACHABLE();
}

QColor QorKitButton::currentForeground() const
{
    const QorColorScheme scheme = colorScheme(this);
    if (!isEnabled())
        return scheme.mutedForeground;
    if (_usesExplicitStyle())
        return scheme.primaryForeground;
    switch (_style.variant) {
    case Variant::primary:
        return scheme.primaryForeground;
    case Variant::outline:
        return _hovered ? scheme.accentForeground : scheme.foreground;
    case Variant::ghost:
        return scheme.foreground;
    case Variant::link:
        return scheme.primary;
    }
    Q_UNREACHABLE();
}

QSize QorKitButton::sizeHint() const
{
    QSize hint = layout()->sizeHint().expandedTo(minimumSize());
    if (_style.shape == Shape::circle) {
        // The longer side sets both, so 40 by 36 becomes 40 by 40 and the shape stays a circle.
        const int side = std::max(hint.width(), hint.height());
        hint = QSize(side, side);
    }
    return hint;
}

QSize QorKitButton::minimumSizeHint() const
{
    // The hint is also the minimum, so layouts do not squeeze the button below its content.
    return sizeHint();
}

bool QorKitButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        _hovered = true;
        _refreshState();
        break;
    case QEvent::HoverLeave:
        _hovered = false;
        _refreshState();
        break;
    case QEvent::EnabledChange:
        // Clearing the hover keeps the button from looking hovered when it is enabled again after
        // the pointer has gone.
        if (!isEnabled())
            _hovered = false;
        _refreshState();
        break;
    // By now the button may sit in another tree than at construction, so the theme is read again.
    case QEvent::Polish:
        _refreshState();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void QorKitButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses a focused button as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier, so that one is ignored. Enter with Ctrl,
    // Shift or Alt goes to the base class.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Holding Enter clicks once. The repeats are still accepted below, so they do not travel on to
    // a parent such as a dialog.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

void QorKitButton::focusInEvent(QFocusEvent* event)
{
    // Must be asked exactly once for each focus-in, because arrives() uses up the pending
    // handover.
    _keyboardFocus = QorKeyboardFocus::arrives(this, event);
    _refreshState();
    QAbstractButton::focusInEvent(event);
}

void QorKitButton::focusOutEvent(QFocusEvent* event)
{
    // Has to run before the flag is cleared, since the next control takes over the look only if
    // this one had it. The call may itself move the focus.
    QorKeyboardFocus::leaves(this, _keyboardFocus);
    _keyboardFocus = false;
    _refreshState();
    QAbstractButton::focusOutEvent(event);
}

void QorKitButton::_refreshState()
{
    // State changes can arrive before the constructor has set up the carriers.
    if (!_textStyle || !_iconTheme)
        return;
    const QColor foreground = currentForeground();
    const QorTypography typography = QorKitTheme::of(this).typography;
    QorTextStyle style = typography.sans.merge(typography.small).merge(typography.medium);
    style.fontSize = QorKitStyle::kTextSize * _scale;
    style.color = foreground;
    // The providers' values are changed in place through the stored pointers, so the content has
    // to be told below that its size may differ.
    _textStyle->style = style;
    _iconTheme->color = foreground;
    _iconTheme->size = kIconSize * _scale;
    for (QWidget* part : _row->findChildren<QWidget*>())
        part->updateGeometry();
    updateGeometry();
    // The hand cursor only where a click counts.
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void QorKitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QorColorScheme scheme = colorScheme(this);
    // The inset of half a pixel puts a one-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius =
        _style.shape == Shape::circle ? box.height() / 2 : QorKitStyle::kCornerRadius * _scale;
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, currentBackground());
    if (_style.variant == Variant::outline) {
        painter.setPen(QPen(scheme.input, 1));
        painter.drawPath(path);
    }
    if (_style.variant == Variant::link && _hovered && isEnabled()) {
        // The link's underline runs under its content.
        const QRect content(_row->mapTo(this, QPoint(0, 0)), _row->size());
        // QRect::bottom() is the last row inside the content. For content from row 10 with a
        // height of 20 it is 29, so the line lies at 30.5, the middle of the first row below.
        const double y = content.bottom() + 1.5;
        painter.setPen(QPen(currentForeground(), 1));
        // right() is likewise the last column inside, and adding 1 reaches the true edge.
        painter.drawLine(QPointF(content.left(), y), QPointF(content.right() + 1, y));
    }
    if (_keyboardFocus) {
        // Drawn last, so the ring lies over the background and the outline.
        painter.setPen(QPen(scaleAlpha(scheme.ring, 0.5), 2));
        painter.drawPath(path);
    }
}

} // namespace qor

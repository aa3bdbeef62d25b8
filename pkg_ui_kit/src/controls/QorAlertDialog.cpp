/*
 * Builds a frameless, window-modal card from a title, a content widget and a row of actions, with
 * the themed text styles provided around the first two. Showing it fits the card to the parent's
 * window, centres it there and lays a coloured barrier over that window; hiding or destroying it
 * takes the barrier away. The background shape is cut on resize and the card itself is painted
 * from the current colour scheme.
 */
#include "qor/ui_kit/controls/QorAlertDialog.h"

#include "controls/QorKitStyle.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kPadding = 24;
constexpr double kCornerRadius = 8;
// The least room the dialog leaves on either side inside its window.
constexpr int kWindowMargin = 24;

// Fills its window in one colour and takes every click.
class QorBarrier : public QWidget
{
public:
    QorBarrier(QColor color, QWidget* window) : QWidget(window), _color(color)
    {
        // The barrier takes the window's size once, when it is made, and has to be raised and
        // shown by hand because it joins a window that may already be visible.
        setGeometry(window->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), _color); }

private:
    QColor _color;
};

} // namespace

QorAlertDialog::QorAlertDialog(QWidget* title, QWidget* content, std::vector<QWidget*> actions,
                               QColor barrierColor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), _barrierColor(barrierColor)
{
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(QorKitStyle::kGap);
    // The title reads large and semibold, the content in the muted foreground.
    const auto styled = [](QWidget* part, auto pick) {
        return new QorProvider<QorDefaultTextStyle>(
            [pick](QWidget* position) {
                // The theme is looked up from the position handed in, not captured when the dialog
                // is built.
                const QorKitTheme theme = QorKitTheme::of(position);
                return QorDefaultTextStyle{pick(theme.typography, theme.colorScheme)};
            },
            {}, part);
    };
    if (title)
        layout->addWidget(styled(title, [](const QorTypography& typography, const QorColorScheme& scheme) {
            QorTextStyle style = typography.sans.merge(typography.large).merge(typography.semiBold);
            style.color = scheme.foreground;
            return style;
        }));
    if (content)
        layout->addWidget(styled(content, [](const QorTypography& typography, const QorColorScheme& scheme) {
            QorTextStyle style = typography.sans.merge(typography.small);
            style.color = scheme.mutedForeground;
            return style;
        }));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, QorKitStyle::kGap * 2, 0, 0);
    row->setSpacing(QorKitStyle::kGap);
    // The stretch comes first, so the actions gather at the trailing edge.
    row->addStretch();
    for (QWidget* action : actions)
        row->addWidget(action);
    layout->addLayout(row);
    setMinimumWidth(360);
    setMaximumWidth(520);
}

QorAlertDialog::~QorAlertDialog()
{
    // The barrier is a child of the window, not of the dialog, so it would outlive a dialog
    // destroyed while open.
    _removeBarrier();
}

void QorAlertDialog::showEvent(QShowEvent* event)
{
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (window) {
        // The size must be settled before the move, because the centring below subtracts the
        // centre of the dialog's own rect.
        _fitTo(window->width());
        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        move(frame.center() - rect().center());
        // A fully transparent colour makes no barrier at all, and one that is still there is kept
        // instead of stacking a second.
        if (_barrierColor.alpha() > 0 && !_barrier)
            _barrier = new QorBarrier(_barrierColor, window);
    }
    QDialog::showEvent(event);
}

void QorAlertDialog::_fitTo(int windowWidth)
{
    // Within the window, between the kit's limits, as tall as the wrapped content needs there.
    const int widest = std::min(maximumWidth(), std::max(minimumWidth(), windowWidth - 2 * kWindowMargin));
    // With limits of 360 and 520, a window 500 wide allows 500 - 48 = 452: a hint of 600 becomes
    // 452 and a hint of 200 becomes 360. In a window 300 wide the minimum of 360 wins over the
    // margin.
    const int width = std::min(std::max(layout()->sizeHint().width(), minimumWidth()), widest);
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->sizeHint().height();
    resize(width, height);
}

void QorAlertDialog::hideEvent(QHideEvent* event)
{
    _removeBarrier();
    QDialog::hideEvent(event);
}

void QorAlertDialog::_removeBarrier()
{
    delete _barrier;
}

void QorAlertDialog::resizeEvent(QResizeEvent* event)
{
    // The cut follows the widget's size, so it is made again whenever that changes.
    QorKitStyle::cutToCard(this, colorScheme(this).background, kCornerRadius);
    QDialog::resizeEvent(event);
}

void QorAlertDialog::paintEvent(QPaintEvent*)
{
    const QorColorScheme scheme = colorScheme(this);
    QorKitStyle::paintCard(this, scheme.background, scheme.border, kCornerRadius);
}

} // namespace qor

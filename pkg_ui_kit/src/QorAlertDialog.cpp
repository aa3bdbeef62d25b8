/*
 * Draws a frameless modal dialog as a rounded card with a soft shadow, and dims the parent's
 * window behind it. Showing the dialog sizes and centres it over that window and lays a barrier
 * over the window's content; hiding or destroying it takes the barrier away. The widget is larger
 * than the visible card by the shadow margin on each side, which layout, width limit and painting
 * all have to allow for.
 */
#include "qor/ui_kit/QorAlertDialog.h"

#include "QorKitStyle.h"
#include "qor/ui_kit/theme/QorContextExtension.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kShadow = 12;
constexpr int kPadding = 24;

// Fills its window in one colour and takes every click.
class QorBarrier : public QWidget
{
public:
    QorBarrier(QColor color, QWidget* window) : QWidget(window), _color(color)
    {
        setGeometry(window->rect());
        raise();
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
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
    // Lets the margin around the card show what lies behind the dialog, which the shadow needs.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kShadow + kPadding, kShadow + kPadding, kShadow + kPadding,
                               kShadow + kPadding);
    layout->setSpacing(QorKitStyle::kGap);
    if (title)
        layout->addWidget(title);
    if (content)
        layout->addWidget(content);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, QorKitStyle::kGap * 2, 0, 0);
    row->setSpacing(QorKitStyle::kGap);
    row->addStretch();
    // Adding the widgets to the layout makes the dialog their parent, so it deletes them.
    for (QWidget* action : actions)
        row->addWidget(action);
    layout->addLayout(row);
    setMinimumWidth(360);
    // 520 plus twice 12 gives 544, which leaves a card of at most 520.
    setMaximumWidth(520 + 2 * kShadow);
}

QorAlertDialog::~QorAlertDialog()
{
    // Virtual calls no longer reach this class's hideEvent once this body has ended, so a dialog
    // destroyed while shown must drop its barrier here.
    _removeBarrier();
}

void QorAlertDialog::showEvent(QShowEvent* event)
{
    QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    if (window) {
        // The size must be final before the move, because centring uses the dialog's own rect.
        adjustSize();
        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        move(frame.center() - rect().center());
        // A fully transparent colour gets no barrier, and a repeated show does not stack a second
        // one.
        if (_barrierColor.alpha() > 0 && !_barrier)
            _barrier = new QorBarrier(_barrierColor, window);
    }
    QDialog::showEvent(event);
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

void QorAlertDialog::paintEvent(QPaintEvent*)
{
    const QorColorScheme scheme = colorScheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    // A soft shadow: a few widening, fading outlines.
    for (int step = kShadow; step > 0; step -= 2) {
        QPainterPath shadow;
        // Steps 12 down to 2 give six outlines, each shifted 4 pixels down; they overlap near the
        // card, so the shadow is darkest there.
        shadow.addRoundedRect(card.adjusted(-step, -step + 4, step, step + 4), 8 + step, 8 + step);
        painter.fillPath(shadow, QColor(0, 0, 0, 4));
    }
    QPainterPath path;
    // The half pixel inset puts the one pixel border on whole pixels, which keeps its straight
    // edges sharp.
    path.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, scheme.background);
    painter.setPen(QPen(scheme.border, 1));
    painter.drawPath(path);
}

} // namespace qor

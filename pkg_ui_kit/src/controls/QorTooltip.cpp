/*
 * Wraps a child and shows a message in a separate window beneath it, kWaitDuration after the
 * pointer enters. Enter starts the timer, whose timeout calls _show to open the box and start its
 * fade. Leaving, pressing or hiding goes through _hide, which undoes whichever of these steps has
 * been reached.
 */
#include "qor/ui_kit/controls/QorTooltip.h"

#include "controls/QorKitStyle.h"
#include "qor/core/QorStringExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace qor {

namespace {

// The tooltip's box: the message on the primary colour with rounded corners.
class QorTooltipBox : public QWidget
{
public:
    QorTooltipBox(const QString& message, QWidget* owner)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
    {
        // The keyboard focus stays in the window the user is working in.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // _hide only closes the box; this attribute is what frees it.
        setAttribute(Qt::WA_DeleteOnClose);
        // The colours are read once from the owner's place, so a box that is already up keeps them
        // if the theme changes.
        const QorKitTheme theme = QorKitTheme::of(owner);
        _background = theme.colorScheme.primary;
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 6, 12, 6);
        QorTextStyle style = theme.typography.xSmall.merge(theme.typography.medium);
        style.color = theme.colorScheme.primaryForeground;
        layout->addWidget(new QorText(message, style));
        // _show centres the box by its width before showing it, so the size has to be settled
        // here.
        adjustSize();
    }

protected:
    void resizeEvent(QResizeEvent*) override { QorKitStyle::cutToCard(this, _background); }
    void paintEvent(QPaintEvent*) override { QorKitStyle::paintCard(this, _background, std::nullopt); }

private:
    QColor _background;
};

} // namespace

QorTooltip::QorTooltip(QString message, QWidget* child, QWidget* parent)
    : QWidget(parent), _message(std::move(message)), _child(child)
{
    auto* layout = bareColumn(this);
    layout->addWidget(child);
    // The surrounding layout treats the wrapper as it would the child; a policy the child takes on
    // later is not followed.
    setSizePolicy(child->sizePolicy());
    // A blank message leaves _wait and _fadeIn uncreated, which event() and _hide() test for: the
    // wrapper then only lays out its child.
    if (isBlank(_message))
        return;
    _wait = new QTimer(this);
    _wait->setObjectName(QStringLiteral("tooltip.wait"));
    _wait->setSingleShot(true);
    _wait->setInterval(kWaitDuration);
    connect(_wait, &QTimer::timeout, this, &QorTooltip::_show);
    _fadeIn = new QVariantAnimation(this);
    _fadeIn->setDuration(int(kShowDuration.count()));
    _fadeIn->setStartValue(0.0);
    _fadeIn->setEndValue(1.0);
    connect(_fadeIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (_window)
            _window->setWindowOpacity(value.toDouble());
    });
}

QorTooltip::~QorTooltip()
{
    _hide();
}

bool QorTooltip::event(QEvent* event)
{
    // The events are only watched, and still go on to QWidget below. A press that the child
    // accepts does not arrive here.
    if (_wait) {
        switch (event->type()) {
        case QEvent::Enter:
            _wait->start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            _hide();
            break;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void QorTooltip::_show()
{
    if (_window)
        return;
    _window = new QorTooltipBox(_message, this);
    // The box's top centre meets the child's bottom centre.
    const QPoint anchor = _child->mapToGlobal(QPoint(_child->width() / 2, _child->height()));
    // Centred by half the box's width: under a child 80 wide, a box 120 wide starts at 40 - 60, 20
    // pixels left of the child.
    _window->move(anchor - QPoint(_window->width() / 2, 0));
    // Transparent before it is shown, or the box would flash at full opacity ahead of the first
    // animation step.
    _window->setWindowOpacity(0.0);
    _window->show();
    _fadeIn->start();
}

void QorTooltip::_hide()
{
    // When the pointer leaves before the wait is over, stopping the timer is what keeps the box
    // from opening.
    if (_wait)
        _wait->stop();
    if (_fadeIn)
        _fadeIn->stop();
    // The minimum display time is zero: the box goes at once.
    if (_window)
        _window->close();
}

} // namespace qor

#include "qor/ui_kit/controls/QorSelectBase.h"

#include "controls/QorKeyboardFocus.h"
#include "controls/QorKitStyle.h"
#include "controls/QorSelectEntryList.h"
#include "controls/QorSelectPopup.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/ReadContext.h"
#include "qor/ui_kit/controls/QorDisabled.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorSelectItemButtonBase.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/scroll/QorScrollBarStyle.h"
#include "qor/ui_kit/theme/QorAppBarThemeModifier.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorViewContext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qor {

namespace {

// The closed select: a bordered field with the chosen value and a chevron.
class QorSelectField : public QAbstractButton
{
public:
    QorSelectField()
    {
        setAttribute(Qt::WA_Hover);
        // As the kit's buttons: the keyboard's, never a click's.
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(QorKitStyle::kControlHeight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 0, 12 + kChevron + QorKitStyle::kGap, 0);
    }

    void setValueView(QWidget* view)
    {
        if (!view)
            return;
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        static_cast<QHBoxLayout*>(layout())->addWidget(view, 1, Qt::AlignVCenter);
    }

    QSize sizeHint() const override
    {
        return layout()->sizeHint().expandedTo(QSize(120, QorKitStyle::kControlHeight));
    }

    bool hasKeyboardFocus() const { return _keyboardFocus; }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        _keyboardFocus = QorKeyboardFocus::arrives(this, event);
        QAbstractButton::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QorKeyboardFocus::leaves(this, _keyboardFocus);
        _keyboardFocus = false;
        QAbstractButton::focusOutEvent(event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            if (isEnabled())
                setCursor(Qt::PointingHandCursor);
            else
                unsetCursor();
        }
        return QAbstractButton::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        const QorColorScheme scheme = colorScheme(this);
        const bool hot = isEnabled() && (underMouse() || isDown());
        QorKitStyle::paintCard(this, hot ? scheme.accent : scheme.background,
                               _keyboardFocus ? scheme.ring : scheme.input);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The chevron points down, in the muted foreground.
        const QPointF centre(width() - 12 - kChevron / 2.0, height() / 2.0);
        QPainterPath chevron;
        chevron.moveTo(centre + QPointF(-kChevron / 2.0, -kChevron / 4.0));
        chevron.lineTo(centre + QPointF(0, kChevron / 4.0));
        chevron.lineTo(centre + QPointF(kChevron / 2.0, -kChevron / 4.0));
        painter.setPen(QPen(scheme.mutedForeground, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(chevron);
    }

private:
    static constexpr int kChevron = 10;
    bool _keyboardFocus = false;
};

} // namespace

QorSelectBase::QorSelectBase(bool disabled, QWidget* parent) : QWidget(parent)
{
    auto* field = new QorSelectField;
    _field = field;
    connect(field, &QAbstractButton::clicked, this, &QorSelectBase::openPopup);
    // Locked and dimmed with the select: Qt disables the area with it.
    _area = new QorDisabled(false, field);
    auto* layout = bareColumn(this);
    layout->addWidget(_area);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setEnabled(!disabled);
}

void QorSelectBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && disabled())
        closePopup();
    QWidget::changeEvent(event);
}

void QorSelectBase::setPlaceholder(const QString& placeholder)
{
    if (_placeholder == placeholder)
        return;
    _placeholder = placeholder;
    refreshValue();
}

void QorSelectBase::refreshValue()
{
    delete _valueView;
    _valueView = buildValueView(_field);
    if (!_valueView && !_placeholder.isEmpty()) {
        QorTextStyle muted;
        muted.color = colorScheme(this).mutedForeground;
        auto* placeholder = new QorText(_placeholder, muted);
        placeholder->setObjectName(QStringLiteral("select.placeholder"));
        _valueView = placeholder;
    }
    static_cast<QorSelectField*>(_field)->setValueView(_valueView);
}

void QorSelectBase::openPopup()
{
    if (disabled() || _popup)
        return;
    auto* popup = new QorSelectPopup(this);
    _popup = popup;
    // Read as the list of the field that opened it.
    popup->setAccessibleName(_field->accessibleName());

    const std::size_t count = entryCount();
    const std::optional<std::size_t> chosen = chosenIndex();
    const auto makeEntry = [this, chosen](std::size_t index) {
        QorSelectItemButtonBase* entry = buildEntry(index);
        entry->setChosen(index == chosen);
        connect(entry, &QorSelectItemButtonBase::chosen, this, [this, index] {
            closePopup();
            entryChosen(index);
        });
        return entry;
    };
    auto* scroll = new QScrollArea;
    // The arrows go round the entries; the list around them takes no focus, past either end too.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    QorScrollBarStyle::apply(scroll->verticalScrollBar(), colorScheme(this));
    QorSelectEntryList* longList = nullptr;
    std::vector<QorSelectItemButtonBase*> entries;
    QWidget* list;
    if (count > kEntriesMadeAtOnce) {
        longList = new QorSelectEntryList(count, scroll, makeEntry);
        list = longList;
    } else {
        list = new QWidget;
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(0);
        for (std::size_t index = 0; index < count; ++index) {
            entries.push_back(makeEntry(index));
            column->addWidget(entries.back());
        }
    }
    scroll->setWidget(list);
    // The popup paints the popover card behind the entries.
    list->setAutoFillBackground(false);

    // In the app bar the popup shows in the application's root theme; outside any provided
    // context there is no app bar to undo.
    QWidget* themed = scroll;
    if (const QorViewContext* context = maybeWatch<QorViewContext>(this))
        themed = new QorAppBarThemeModifier(scroll, *context);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(themed);
    popup->ensurePolished();

    QSize size;
    if (longList) {
        // Measured on the first rows, which are the ones in sight; the list is taller than the limit.
        const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
        const int widest = longList->measure(kEntriesMadeAtOnce / 4);
        size = QSize(std::min(widest + scrollBar + 2, kPopupMaxWidth), kPopupMaxHeight);
    } else {
        list->adjustSize();
        // As wide as the entries, within the limits; as tall as they are at that width (long labels
        // wrap), with a scroll bar when that is taller than the limit.
        const QSize content = list->sizeHint();
        const auto heightAt = [list, content](int width) {
            return list->hasHeightForWidth() ? list->heightForWidth(width) : content.height();
        };
        int width = std::min(content.width() + 2, kPopupMaxWidth);
        int height = heightAt(width - 2) + 2;
        if (height > kPopupMaxHeight) {
            const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
            width = std::min(content.width() + scrollBar + 2, kPopupMaxWidth);
            height = heightAt(width - scrollBar - 2) + 2;
        }
        size = QSize(width, height);
    }
    size = size.expandedTo(popup->minimumSizeHint()).boundedTo(QSize(kPopupMaxWidth, kPopupMaxHeight));
    // Fixed, so that the layout cannot grow the popup away from its anchor.
    popup->setFixedSize(size);
    const QPoint anchor = _field->mapToGlobal(QPoint(_field->width() / 2, _field->height() + kPopupGap));
    QPoint topLeft = anchor - QPoint(size.width() / 2, 0);
    // A popup wider than its field must not start off the screen's edge, cutting its labels.
    if (const QScreen* screen = _field->screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    }
    popup->move(topLeft);
    // Asked before the popup shows and takes the focus from the field.
    const bool fromKeyboard = static_cast<QorSelectField*>(_field)->hasKeyboardFocus();
    popup->show();
    // The keyboard goes on in the list from the chosen entry (arrows and Tab move, Enter or Space
    // chooses, Escape closes); opened from the keyboard, the entry shows it has the focus.
    const Qt::FocusReason reason = fromKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason;
    const std::size_t first = chosen.value_or(0);
    if (longList) {
        longList->focusEntry(first, reason);
    } else if (first < entries.size()) {
        scroll->ensureWidgetVisible(entries[first], 0, 0);
        entries[first]->kitButton()->setFocus(reason);
    }
}

void QorSelectBase::closePopup()
{
    if (_popup)
        _popup->close();
}

} // namespace qor

/*
 * Gives the select popup and its entries their accessible interfaces. Each install() registers a
 * small factory function that wraps the widget in the matching class here. An entry reads its
 * chosen state from the button and presses through it, so no state is kept that could fall out of
 * step.
 */
#include "controls/QorAccessibleSelect.h"

#include "controls/QorSelectEntryButton.h"
#include "controls/QorSelectPopup.h"
#include "qor/ui_kit/controls/QorAccessibleFactory.h"

namespace qor {

namespace {

QAccessibleInterface* readableSelectList(QorSelectPopup* popup)
{
    return new QorAccessibleSelectList(popup);
}

QAccessibleInterface* readableSelectEntry(QorSelectEntryButton* button)
{
    return new QorAccessibleSelectEntry(button);
}

} // namespace

QorAccessibleSelectList::QorAccessibleSelectList(QorSelectPopup* popup)
    : QAccessibleWidget(popup, QAccessible::List)
{}

void QorAccessibleSelectList::install()
{
    installAccessibleFactory<QorSelectPopup, &readableSelectList>();
}

QorAccessibleSelectEntry::QorAccessibleSelectEntry(QorSelectEntryButton* button)
    : QAccessibleWidget(button, QAccessible::ListItem)
{}

void QorAccessibleSelectEntry::install()
{
    installAccessibleFactory<QorSelectEntryButton, &readableSelectEntry>();
}

QAccessible::State QorAccessibleSelectEntry::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    // The constructor accepts only a QorSelectEntryButton, which is what makes this unchecked cast
    // hold.
    state.selected = static_cast<const QorSelectEntryButton*>(widget())->isChosen();
    return state;
}

QStringList QorAccessibleSelectEntry::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void QorAccessibleSelectEntry::doAction(const QString& actionName)
{
    // Pressing goes through click(), so it emits the same signals as a mouse click and does
    // nothing on a disabled button.
    if (actionName == pressAction())
        static_cast<QorSelectEntryButton*>(widget())->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace qor

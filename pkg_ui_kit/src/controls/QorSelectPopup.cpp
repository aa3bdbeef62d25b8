/*
 * Opens as a frameless popup window and draws itself as a card, reading the popover colours from
 * the theme again at each resize and paint.
 */
#include "controls/QorSelectPopup.h"

#include "controls/QorAccessibleSelect.h"
#include "controls/QorKitStyle.h"
#include "qor/ui_kit/theme/QorContextExtension.h"

namespace qor {

QorSelectPopup::QorSelectPopup(QWidget* owner) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint)
{
    QorAccessibleSelectList::install();
    // Closing destroys the popup, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("select.popup"));
}

void QorSelectPopup::resizeEvent(QResizeEvent*)
{
    QorKitStyle::cutToCard(this, colorScheme(this).popover);
}

void QorSelectPopup::paintEvent(QPaintEvent*)
{
    const QorColorScheme scheme = colorScheme(this);
    QorKitStyle::paintCard(this, scheme.popover, scheme.border);
}

} // namespace qor

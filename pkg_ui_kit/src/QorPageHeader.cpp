/*
 * Builds an app bar with a title and a trailing back button.
 */
#include "qor/ui_kit/QorPageHeader.h"

#include "qor/ui_kit/QorAppBar.h"
#include "qor/ui_kit/QorButton.h"
#include "qor/ui_kit/QorNavigator.h"
#include "qor/ui_kit/QorText.h"

namespace qor {

QWidget* pageHeader(const QString& title)
{
    auto* bar = new QorAppBar(new QorText(title), {});
    // The navigator is looked up at the click, so the bar can be placed later; without one the
    // click does nothing.
    auto* back = QorButton::icon(QorIcons::navigateBack, [bar] {
        if (auto* navigator = QorNavigator::of(bar))
            navigator->pop();
    });
    back->setObjectName(QStringLiteral("page.back"));
    bar->addTrailing(back);
    return bar;
}

} // namespace qor

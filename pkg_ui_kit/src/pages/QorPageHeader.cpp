/*
 * Builds the app bar that pages share: a title and a back button that pops the navigator.
 */
#include "qor/ui_kit/pages/QorPageHeader.h"

#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorKitButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/shell/QorAppBar.h"
#include "qor/ui_kit/shell/QorNavigator.h"

#include <QTimer>

namespace qor {

QWidget* pageHeader(const QString& title)
{
    auto* bar = new QorAppBar(new QorText(title), {});
    // The navigator is looked up at the click, because the bar has no parent yet while it is being
    // built.
    auto* back = QorButton::icon(QorIcons::navigateBack, [bar] {
        if (auto* navigator = QorNavigator::of(bar))
            navigator->pop();
    });
    back->setObjectName(QStringLiteral("page.back"));
    // Named for screen readers once the page is in place, where the kit's texts are.
    QTimer::singleShot(0, back, [back] {
        if (const auto* texts = QorLocalizations::maybeOf<QorKitLocalizationsCustom>(back))
            back->kitButton()->setAccessibleName(texts->back());
    });
    bar->addTrailing(back);
    return bar;
}

} // namespace qor

#include "qor/ui_kit/pages/QorPageHeader.h"

#include "qor/ui_kit/controls/QorButton.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/shell/QorAppBar.h"
#include "qor/ui_kit/shell/QorNavigator.h"

namespace qor {

QWidget* pageHeader(const QString& title)
{
    auto* bar = new QorAppBar(new QorText(title), {});
    auto* back = QorButton::icon(QorIcons::navigateBack, [bar] {
        if (auto* navigator = QorNavigator::of(bar))
            navigator->pop();
    });
    back->setObjectName(QStringLiteral("page.back"));
    bar->addTrailing(back);
    return bar;
}

} // namespace qor

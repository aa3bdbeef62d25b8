/*
 * Shows a failure as a message card centred on a body in the destructive colour, under a header
 * with the title. The constructor builds it all from the argument and falls back to "--" for both
 * texts.
 */
#include "qor/ui_kit/pages/QorFailedApplicationPage.h"

#include "qor/core_ui/ColorExtension.h"
#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorIcon.h"
#include "qor/ui_kit/controls/QorIconThemeProperties.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/pages/QorPageHeader.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorIconTheme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qor {

QorFailedApplicationPage::QorFailedApplicationPage(const std::any& argument, QWidget* parent)
    : QWidget(parent)
{
    // The pointer form of the cast gives null on a wrong or empty argument instead of throwing, so
    // the page still appears.
    if (const auto* info = std::any_cast<QorFailedApplicationInfo>(&argument))
        _info = *info;
    const QString title = _info ? _info->title : QStringLiteral("--");
    const QString message = _info ? _info->message : QStringLiteral("--");
    const auto colors = colorScheme(this);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("failed.card"));
    // The dot in the object name is escaped, as a bare dot would start a class selector. Selecting
    // by name also keeps the border off the child widgets.
    card->setStyleSheet(
        QStringLiteral("#failed\\.card { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(darken(colors.destructive).name(), colors.background.name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(10);
    // Gives this one icon its own colour and size; the builder holds a copy of the colour, not a
    // reference to the local.
    auto* icon = new QorProvider<QorIconTheme>(
        [color = colors.primaryForeground](QWidget*) {
            return QorIconTheme{color, QorIconThemeProperties::x2Large};
        },
        {}, new QorIcon(QorIcons::alert));
    row->addWidget(icon);
    QorTextStyle textStyle;
    textStyle.color = colors.background;
    row->addWidget(new QorText(message, textStyle));

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("failed.body"));
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, colors.destructive);
    body->setPalette(palette);
    // Without this a plain child widget leaves its palette's Window colour unpainted.
    body->setAutoFillBackground(true);
    auto* center = new QVBoxLayout(body);
    // The alignment keeps the card at its preferred size instead of stretching it over the body.
    center->addWidget(card, 0, Qt::AlignCenter);

    auto* layout = bareColumn(this);
    layout->addWidget(new QorScaffold(body, std::vector<QWidget*>{pageHeader(title)}));
}

} // namespace qor

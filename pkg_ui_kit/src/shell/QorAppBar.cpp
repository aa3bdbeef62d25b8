/*
 * Lays out a title on the left and trailing widgets on the right, and wraps the row in providers
 * that tell its contents they are in an app bar. The height depends on the customer scheme, so it
 * is settled only when the bar is shown or gets a new parent.
 */
#include "qor/ui_kit/shell/QorAppBar.h"

#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/controls/QorIconThemeProperties.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/theme/QorAppBarThemeModifier.h"
#include "qor/ui_kit/theme/QorContextExtension.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorIconTheme.h"
#include "qor/ui_kit/theme/QorViewContext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSpacing = 10;
constexpr double kIconSize = QorIconThemeProperties::medium;

} // namespace

QorAppBar::QorAppBar(QorText* title, std::vector<QWidget*> trailing, QWidget* parent)
    : QWidget(parent), _title(title), _row(new QWidget)
{
    setObjectName(QStringLiteral("appbar"));
    auto* row = new QHBoxLayout(_row);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(kSpacing);
    row->addWidget(_title, 0, Qt::AlignVCenter | Qt::AlignLeft);
    // The stretch takes the free width, so whatever addTrailing() appends after it is pushed to
    // the far end.
    row->addStretch(1);
    for (auto* view : trailing)
        addTrailing(view);

    // Icons take the medium size and whatever colour the bar's theme gives them.
    auto* icons = new QorProvider<QorIconTheme>(
        [](QWidget* position) {
            // Starts from the theme found at the provider's position and replaces only the size.
            QorIconTheme theme = QorIconTheme::of(position);
            theme.size = kIconSize;
            return theme;
        },
        {}, _row);
    // The view context is outermost and the icon theme innermost, so the modifier between them
    // sits inside the app bar context and the icons sit inside the modifier.
    auto* context = new QorProvider<QorViewContext>([](QWidget*) { return QorViewContext::appbar; }, {},
                                                    new QorAppBarThemeModifier(icons), this);
    auto* layout = bareColumn(this);
    layout->addWidget(context);
}

void QorAppBar::addTrailing(QWidget* view)
{
    // The cast holds because the constructor gives _row a QHBoxLayout.
    static_cast<QHBoxLayout*>(_row->layout())->addWidget(view, 0, Qt::AlignVCenter);
}

bool QorAppBar::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
        const auto* model = QorProvider<QorCustomerSchemeModel>::maybeOf(this);
        // Fractions are cut: 56.5 gives 56. Without a model above the bar the height is 60.
        setMinimumHeight(model ? static_cast<int>(model->customerScheme().appBarHeight()) : 60);
    }
    return QWidget::event(event);
}

} // namespace qor

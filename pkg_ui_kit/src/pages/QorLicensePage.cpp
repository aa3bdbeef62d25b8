/*
 * Shows one licence as a scrolling column of paragraphs under a header with its title. Each
 * paragraph sits in an item widget whose margins give the indent and the gap below, and separators
 * turn into divider lines.
 */
#include "qor/ui_kit/pages/QorLicensePage.h"

#include "qor/state/QorBareLayout.h"
#include "qor/ui_kit/controls/QorDivider.h"
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/pages/QorPageHeader.h"
#include "qor/ui_kit/scroll/QorScrollContainerV2.h"
#include "qor/ui_kit/shell/QorScaffold.h"
#include "qor/ui_kit/theme/QorContextExtension.h"

#include <QFrame>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

// The returned widget has no parent; the layout that takes it gives it one.
QWidget* paragraphView(const QorLicenseParagraph& paragraph, const QColor& dividerColor)
{
    if (paragraph.isSeparator()) {
        auto* divider = new QorDivider;
        divider->setObjectName(QStringLiteral("license.divider"));
        divider->setColor(dividerColor);
        return divider;
    }
    QorTextStyle style;
    // A negative indent marks a heading rather than a distance, so it selects bold weight.
    style.fontWeight = paragraph.indent < 0 ? 700 : 400;
    return new QorText(paragraph.text, style);
}

} // namespace

// The argument must hold a QorLicenseDetail; otherwise the cast throws std::bad_any_cast.
QorLicensePage::QorLicensePage(const std::any& argument, QWidget* parent)
    : QWidget(parent), _detail(std::any_cast<QorLicenseDetail>(argument))
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("license.paragraphs"));
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    // The gaps come from the bottom margin of the items, so spacing here would be added to them.
    columnLayout->setSpacing(0);
    const QColor dividerColor = colorScheme(this).border;
    for (const auto& paragraph : _detail.paragraphs) {
        auto* item = new QWidget;
        item->setObjectName(QStringLiteral("license.paragraph"));
        auto* itemLayout = new QVBoxLayout(item);
        // Indent 2 moves the text right by 2 * kSpacing; the negative indent of a heading is
        // raised to 0, leaving it at the left edge.
        itemLayout->setContentsMargins(std::max(paragraph.indent, 0) * kSpacing, 0, 0, kSpacing);
        itemLayout->addWidget(paragraphView(paragraph, dividerColor));
        columnLayout->addWidget(item);
    }
    // Paragraphs take the full width, so long ones wrap; spare height stays below them.
    columnLayout->addStretch();

    auto* scaffold = new QorScaffold(new QorScrollContainerV2(column, false),
                                     std::vector<QWidget*>{pageHeader(_detail.title)});
    auto* layout = bareColumn(this);
    layout->addWidget(scaffold);
}

} // namespace qor

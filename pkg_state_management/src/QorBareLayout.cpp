/*
 * Makes zero-margin box layouts through one shared template, so rows and columns differ only in
 * the layout class.
 */
#include "qor/state/QorBareLayout.h"

namespace qor {
namespace {

template <class Layout> Layout* bare(QWidget* owner, int spacing)
{
    auto* layout = new Layout(owner);
    // Replaces the margins the style would otherwise supply.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QVBoxLayout* bareColumn(QWidget* owner, int spacing)
{
    return bare<QVBoxLayout>(owner, spacing);
}

QHBoxLayout* bareRow(QWidget* owner, int spacing)
{
    return bare<QHBoxLayout>(owner, spacing);
}

} // namespace qor

/*
 * Presents a linear progress bar to assistive tools as a whole percentage, both as a number and as
 * text. The number is read from the bar at each request, so nothing is cached here.
 */
#include "QorAccessibleProgress.h"

#include "qor/ui_kit/controls/QorAccessibleFactory.h"
#include "qor/ui_kit/controls/QorLinearProgressIndicator.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

QAccessibleInterface* readableProgress(QorLinearProgressIndicator* bar)
{
    return new QorAccessibleProgress(bar);
}

} // namespace

QorAccessibleProgress::QorAccessibleProgress(QorLinearProgressIndicator* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar)
{}

void QorAccessibleProgress::install()
{
    installAccessibleFactory<QorLinearProgressIndicator, &readableProgress>();
}

int QorAccessibleProgress::percentOf(double value)
{
    // Rounds down, so 0.999 gives 99 and 100 appears only at 1.0 or above. NaN is handled first
    // because clamp would let it through to the integer conversion.
    return std::isnan(value) ? 0 : int(std::floor(std::clamp(value, 0.0, 1.0) * 100));
}

QString QorAccessibleProgress::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return QStringLiteral("%1 %").arg(currentValue().toInt());
    return QAccessibleWidget::text(kind);
}

void* QorAccessibleProgress::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so it must first be cast to the exact base the caller will
    // read it as.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant QorAccessibleProgress::currentValue() const
{
    return percentOf(static_cast<const QorLinearProgressIndicator*>(object())->value());
}

} // namespace qor

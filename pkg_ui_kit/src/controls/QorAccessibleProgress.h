#pragma once

#include <QAccessibleWidget>

namespace qor {

class QorLinearProgressIndicator;

// What a screen reader learns of the progress bar: a progress bar whose value is the share done,
// in whole per cent.
class QorAccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit QorAccessibleProgress(QorLinearProgressIndicator* bar);

    // Makes assistive technology ask this interface for every progress bar of the kit.
    static void install();
    // The value as it is read out: 0 to 100.
    static int percentOf(double value);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

} // namespace qor

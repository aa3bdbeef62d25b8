#include "qor/ui_kit/controls/QorDivider.h"

#include <QAccessibleWidget>

namespace qor {

namespace {

QAccessibleInterface* dividerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("qor::QorDivider") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

QorDivider::QorDivider(QWidget* parent) : QFrame(parent)
{
    static const bool readable = [] {
        QAccessible::installFactory(&dividerFactory);
        return true;
    }();
    Q_UNUSED(readable);
    setFixedHeight(1);
}

void QorDivider::setColor(const QColor& color)
{
    setStyleSheet(QStringLiteral("background: %1; border: none;").arg(color.name(QColor::HexArgb)));
}

} // namespace qor

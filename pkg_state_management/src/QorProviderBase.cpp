/*
 * Holds one child in a bare column and lets widgets below find a carrier by type, by walking up
 * the parent chain. Subclasses get their attached() call when Qt polishes the widget.
 */
#include "qor/state/QorProviderBase.h"

#include "qor/state/QorBareLayout.h"

#include <QEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace qor {

QorProviderBase::QorProviderBase(QWidget* parent) : QWidget(parent)
{
    bareColumn(this);
}

void QorProviderBase::setChild(QWidget* child)
{
    // The old child is deleted together with its layout item, so pointers to it are dead after
    // this call.
    while (auto* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout()->addWidget(child);
}

QorProviderBase* QorProviderBase::nearest(const QWidget* position, std::type_index type)
{
    // Starts at the parent, so a carrier does not find itself, and compares types exactly,
    // ignoring inheritance.
    for (auto* widget = position ? position->parentWidget() : nullptr; widget;
         widget = widget->parentWidget()) {
        auto* carrier = qobject_cast<QorProviderBase*>(widget);
        if (carrier && carrier->providedType() == type)
            return carrier;
    }
    return nullptr;
}

QString QorProviderBase::readableTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free as deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // Qualifiers go, as in "Provider not found: QorBusyModel".
    static const QRegularExpression qualifier(QStringLiteral(R"((\(anonymous namespace\)|[A-Za-z_]\w*)::)"));
    return QString::fromUtf8(status == 0 ? demangled.get() : type.name()).remove(qualifier);
}

bool QorProviderBase::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        attached();
    return QWidget::event(event);
}

} // namespace qor

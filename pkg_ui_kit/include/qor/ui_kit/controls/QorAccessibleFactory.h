#pragma once

#include <QAccessible>
#include <QLatin1StringView>

namespace qor {

// Makes assistive technology ask `make` for the interface of every widget of class T (and of its
// subclasses without a factory of their own). Installed once, however often it is called.
template <class T, QAccessibleInterface* (*make)(T*)> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (object && object->isWidgetType() &&
                className == QLatin1StringView(T::staticMetaObject.className()))
                return make(static_cast<T*>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace qor

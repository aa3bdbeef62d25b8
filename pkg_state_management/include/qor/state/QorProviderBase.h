#pragma once

#include <QWidget>
#include <typeindex>

namespace qor {

// The carrier that lookups find: a widget that makes one object findable by its exact type from
// every widget below it. QorProvider<T> fills in the object.
class QorProviderBase : public QWidget
{
    Q_OBJECT

public:
    explicit QorProviderBase(QWidget* parent = nullptr);

    // The key the object is found under.
    virtual std::type_index providedType() const = 0;

    // The provided object, created on first use.
    virtual void* valueAddress() = 0;

    // Shows `child` below this carrier, in place of any earlier one.
    void setChild(QWidget* child);

    // The nearest carrier of exactly `type` above `position`, or null.
    static QorProviderBase* nearest(const QWidget* position, std::type_index type);

    // A type's name as written in code, without the namespace.
    static QString readableTypeName(const std::type_info& type);

protected:
    bool event(QEvent* event) override;

    // Runs when the widget is about to be shown for the first time.
    virtual void attached() = 0;
};

} // namespace qor

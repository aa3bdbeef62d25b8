#pragma once

#include "qor/core/QorDebugPrint.h"
#include "qor/state/QorListenable.h"
#include "qor/state/QorProviderBase.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qor {

// Creates one object of type T, owns it, and makes it findable from every widget below.
// The object is made lazily, once: on the first lookup or before the provider is first shown.
template <class T> class QorProvider : public QorProviderBase
{
public:
    using Create = std::function<std::unique_ptr<T>(QWidget* position)>;
    using OnCreated = std::function<void(T&)>;

    // `create` may return a std::unique_ptr to T (or to a subclass) or a T (or something T is built from).
    template <class F>
    requires std::invocable<F&, QWidget*>
    explicit QorProvider(F create, OnCreated onCreated = {}, QWidget* child = nullptr,
                         QWidget* parent = nullptr)
        : QorProviderBase(parent), _create(wrapCreate(std::move(create))), _onCreated(std::move(onCreated))
    {
        if (child)
            setChild(child);
    }

    ~QorProvider() override
    {
        // Widgets below go first: they may still hold on to the object.
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        if (!_disposed)
            removed();
    }

    // The nearest object of exactly type T above `position`, or null. Carriers never change their
    // object, so a dependency (`depend`) needs no bookkeeping: nothing would ever trigger it.
    static T* maybeOf(const QWidget* position, bool depend = false)
    {
        Q_UNUSED(depend);
        auto* carrier = nearest(position, typeid(T));
        return carrier ? static_cast<T*>(carrier->valueAddress()) : nullptr;
    }

    std::type_index providedType() const override { return typeid(T); }

    void* valueAddress() override
    {
        attached();
        return _value.get();
    }

    // The removal hook: disposes a change-notifying object once; a second call only reports.
    void removed()
    {
        if (_disposed) {
            debugPrint(QStringLiteral("Already disposed"));
            return;
        }
        _disposed = true;
        if constexpr (std::derived_from<T, QorListenable> && requires(T & value) { value.dispose(); }) {
            if (_value) {
                try {
                    _value->dispose();
                } catch (const std::exception& error) {
                    debugPrint(QString::fromUtf8(error.what()));
                }
            }
        }
    }

protected:
    void attached() override
    {
        if (!_firstSetup)
            return;
        _firstSetup = false;
        _value = _create(this);
        if (_onCreated)
            _onCreated(*_value);
    }

private:
    template <class F> static Create wrapCreate(F create)
    {
        using Result = std::invoke_result_t<F&, QWidget*>;
        if constexpr (std::is_convertible_v<Result, std::unique_ptr<T>>)
            return [create = std::move(create)](QWidget* position) mutable -> std::unique_ptr<T> {
                return create(position);
            };
        else
            return [create = std::move(create)](QWidget* position) mutable {
                return std::make_unique<T>(create(position));
            };
    }

    Create _create;
    OnCreated _onCreated;
    std::unique_ptr<T> _value;
    bool _disposed = false;
    bool _firstSetup = true;
};

} // namespace qor

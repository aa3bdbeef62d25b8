#pragma once

#include "qor/state/QorConsumerBase.h"
#include "qor/state/ReadContext.h"

#include <concepts>
#include <functional>
#include <tuple>

namespace qor {

// Reads the objects of types Ts provided above it, listens to those that notify, and runs its
// builder again (from a queued call, after the current event) after each change. It never
// disposes what it observes. The builder may return the widget it returned before to keep it.
template <class... Ts> class QorConsumer : public QorConsumerBase
{
public:
    using Builder = std::function<QWidget*(QWidget* position, Ts&..., QWidget* child)>;

    explicit QorConsumer(Builder builder, QWidget* parent = nullptr)
        : QorConsumerBase(parent), _builder(std::move(builder))
    {}

protected:
    void readProvided() override
    {
        // All objects are read before any listener is added.
        _current = std::tuple<Ts*...>(&read<Ts>(this)...);
        std::apply([this](Ts*... current) { (listenIfNotifying(current), ...); }, _current);
    }

    QWidget* buildContent() override
    {
        return std::apply([this](Ts*... current) { return _builder(this, *current..., nullptr); }, _current);
    }

private:
    template <class T> void listenIfNotifying(T* current)
    {
        if constexpr (std::derived_from<T, QorListenable>)
            listen(current);
    }

    Builder _builder;
    std::tuple<Ts*...> _current{};
};

template <class A, class B> using QorConsumer2 = QorConsumer<A, B>;

template <class A, class B, class C> using QorConsumer3 = QorConsumer<A, B, C>;

} // namespace qor

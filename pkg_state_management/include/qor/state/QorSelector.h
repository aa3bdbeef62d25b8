/*
 * Narrows a provided object down to one derived value, so that notifications leaving that value
 * alone cause no rebuild. Setup stores the object and its first selection; each later notification
 * selects again, and a difference goes first to the callback and then to ON_Change(), which queues
 * the rebuild. buildContent() uses the stored object and selection, so readProvided() must have
 * run before it.
 */
#pragma once

#include "qor/state/QorConsumerBase.h"
#include "qor/state/ReadContext.h"

#include <concepts>
#include <functional>
#include <utility>

namespace qor {

// Reads the object of type T provided above it and keeps a selection of it. When a change of the
// object changes the selection, onSelectionChanged hears of it and the content is rebuilt.
template <class T, class S> class QorSelector : public QorConsumerBase
{
public:
    using Selector = std::function<S(T&)>;
    using Builder = std::function<QWidget*(QWidget* position, T&, const S&, QWidget* child)>;
    using Equals = std::function<bool(const S&, const S&)>;
    using OnSelectionChanged = std::function<void(const S& previous, const S& next)>;

    QorSelector(Selector selector, Builder builder, OnSelectionChanged onSelectionChanged = {},
                Equals equals = {}, QWidget* parent = nullptr)
        : QorConsumerBase(parent), _selector(std::move(selector)), _builder(std::move(builder)),
          _equals(std::move(equals)), _onSelectionChanged(std::move(onSelectionChanged))
    {}

protected:
    void readProvided() override
    {
        // read() throws when nothing provides T, so _current is non-null from here on.
        _current = &read<T>(this);
        if constexpr (std::derived_from<T, QorListenable>)
            listen(_current, [this] { ON_SelectionChange(); });
        _select = _selector(*_current);
        _previous = _select;
    }

    QWidget* buildContent() override { return _builder(this, *_current, _select, nullptr); }

private:
    void ON_SelectionChange()
    {
        _select = _selector(*_current);
        // _previous stays at the last reported selection: with an Equals that ignores differences
        // below 5, going 10, 13, 16 reports at 16, compared with 10.
        if (_equals ? _equals(_previous, _select) : _previous == _select)
            return;
        const S previous = std::exchange(_previous, _select);
        if (_onSelectionChanged)
            _onSelectionChanged(previous, _select);
        ON_Change();
    }

    Selector _selector;
    Builder _builder;
    Equals _equals;
    OnSelectionChanged _onSelectionChanged;
    T* _current = nullptr;
    // S must be default-constructible, since both fields exist before the first read.
    S _select{};
    S _previous{};
};

} // namespace qor

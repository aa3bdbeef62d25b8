/*
 * Binds the untyped popup handling of the base class to a list of T. The base speaks in indexes
 * only; the overrides here turn them into items and back. A pick goes from entryChosen() to the
 * owner's callback and leaves the value unchanged until the owner calls setValue(), which redraws
 * the field.
 */
#pragma once

#include "qor/ui_kit/controls/QorSelectBase.h"
#include "qor/ui_kit/controls/QorSelectItemButton.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qor {

// A drop-down for items of type T. It shows `value` and tells `onChange` which entry the user
// picked; the owner decides the new value (setValue).
template <class T> class QorSelect : public QorSelectBase
{
public:
    using ValueBuilder = std::function<QWidget*(QWidget* position, const T& value)>;
    using EntryBuilder = std::function<QorSelectItemButton<T>*(const T& item)>;
    using OnChange = std::function<void(const std::optional<T>& value)>;

    QorSelect(std::optional<T> value, std::vector<T> items, bool disabled, ValueBuilder valueBuilder,
              EntryBuilder entryBuilder, OnChange onChange, QWidget* parent = nullptr)
        : QorSelectBase(disabled, parent), _value(std::move(value)), _items(std::move(items)),
          _valueBuilder(std::move(valueBuilder)), _entryBuilder(std::move(entryBuilder)),
          _onChange(std::move(onChange))
    {
        // Must run here: during the base constructor the overrides below cannot be reached and the
        // members do not exist yet.
        refreshValue();
    }

    const std::optional<T>& value() const { return _value; }
    void setValue(std::optional<T> value)
    {
        _value = std::move(value);
        refreshValue();
    }

    const std::vector<T>& items() const { return _items; }
    void setItems(std::vector<T> items)
    {
        // Entries stand for indexes into the old list, so the popup closes before the list
        // changes. The value stays, even if the new list lacks it.
        closePopup();
        _items = std::move(items);
    }

protected:
    QWidget* buildValueView(QWidget* position) override
    {
        return _value ? _valueBuilder(position, *_value) : nullptr;
    }

    std::optional<std::size_t> chosenIndex() const override
    {
        if (!_value)
            return std::nullopt;
        // Needs operator== on T; the first match wins, so value b in {a, b, b} gives index 1.
        const auto found = std::find(_items.begin(), _items.end(), *_value);
        return found == _items.end() ? std::nullopt : std::optional<std::size_t>(found - _items.begin());
    }
    std::size_t entryCount() const override { return _items.size(); }
    QorSelectItemButtonBase* buildEntry(std::size_t index) override
    {
        return _entryBuilder(_items.at(index));
    }

    void entryChosen(std::size_t index) override
    {
        // The callback gets a copy of the item, so it may replace the list.
        if (!disabled() && _onChange && index < _items.size())
            _onChange(std::optional<T>(_items[index]));
    }

private:
    std::optional<T> _value;
    std::vector<T> _items;
    ValueBuilder _valueBuilder;
    EntryBuilder _entryBuilder;
    OnChange _onChange;
};

} // namespace qor

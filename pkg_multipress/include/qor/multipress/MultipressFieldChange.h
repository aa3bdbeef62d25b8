#pragma once

#include <optional>
#include <utility>

namespace qor {

// One field of a copy-with-changes: not given (the field is copied), given a value, or given
// absent (std::nullopt).
template <class T> class MultipressFieldChange
{
public:
    MultipressFieldChange() = default;
    MultipressFieldChange(T value) : _given(true), _value(std::move(value)) {}
    MultipressFieldChange(std::optional<T> value) : _given(true), _value(std::move(value)) {}
    MultipressFieldChange(std::nullopt_t) : _given(true) {}

    void applyTo(std::optional<T>& field) const
    {
        if (_given)
            field = _value;
    }

private:
    bool _given = false;
    std::optional<T> _value;
};

} // namespace qor

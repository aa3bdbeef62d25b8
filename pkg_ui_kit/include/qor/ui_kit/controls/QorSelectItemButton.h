/*
 * Adds the typed value to an entry; the signal stays in the base because Qt's moc does not support
 * class templates.
 */
#pragma once

#include "qor/ui_kit/controls/QorSelectItemButtonBase.h"

namespace qor {

// The popup entry for `value`.
template <class T> class QorSelectItemButton : public QorSelectItemButtonBase
{
public:
    QorSelectItemButton(T value, QorText* label, QWidget* parent = nullptr)
        : QorSelectItemButtonBase(label, parent), _value(std::move(value))
    {}

    const T& value() const { return _value; }

private:
    T _value;
};

} // namespace qor

#pragma once

#include "qor/state/ProviderNotFoundException.h"
#include "qor/state/QorProvider.h"

namespace qor {

namespace detail {
template <class T> T& requireProvided(T* value)
{
    if (!value)
        throw ProviderNotFoundException(QorProviderBase::readableTypeName(typeid(T)));
    return *value;
}
} // namespace detail

// The object of exactly type T provided above `position`, read without a dependency.
template <class T> T& read(const QWidget* position)
{
    return detail::requireProvided(QorProvider<T>::maybeOf(position));
}

// As maybeOf with a dependency; null when nothing provides T.
template <class T> T* maybeWatch(const QWidget* position)
{
    return QorProvider<T>::maybeOf(position, true);
}

// As maybeWatch; fails like read when nothing provides T.
template <class T> T& watch(const QWidget* position)
{
    return detail::requireProvided(maybeWatch<T>(position));
}

} // namespace qor

#pragma once

#include <QString>
#include <concepts>
#include <nlohmann/json.hpp>

// Text forms and written forms of the values a manifest entry can hold.
namespace qor {

inline QString textOf(const QString& text)
{
    return text;
}

inline QString textOf(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Addresses, versions, constraints and value objects.
template <class T>
requires requires(const T& t)
{
    {
        t.toString()
        } -> std::convertible_to<QString>;
}
QString textOf(const T& value)
{
    return value.toString();
}

// Texts and booleans are written as themselves, everything else as its text.
template <class T> nlohmann::ordered_json jsonOf(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else
        return textOf(value).toStdString();
}

} // namespace qor

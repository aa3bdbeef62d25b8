#pragma once

#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>

namespace qor {

namespace detail {

template <class T> using CapturedResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

template <class T>
QCoro::Task<CapturedResult<T>> captureFailure(QCoro::Task<T> task, std::exception_ptr& failure)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            co_return true;
        } else {
            co_return std::optional<T>(co_await std::move(task));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_return CapturedResult<T>{};
}

} // namespace detail

// Runs the task to its end in a local event loop and gives its result or rethrows its failure.
// QCoro::waitFor alone never returns when the task fails.
template <class T> T waitForResult(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    auto result = QCoro::waitFor(detail::captureFailure(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace qor

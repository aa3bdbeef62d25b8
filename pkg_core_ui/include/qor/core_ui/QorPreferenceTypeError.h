#pragma once

#include <QString>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace qor {

// A preference read as one type while it is stored as another.
class QorPreferenceTypeError : public std::runtime_error
{
public:
    QorPreferenceTypeError(const QString& key, const QString& storedType, const QString& requestedType);
};

// Logs that the preference of `error` counts as not set: one line naming it, once a run, however
// often it is read.
void reportPreferenceOfAnotherType(const QorPreferenceTypeError& error);

// The value `read` gives, or `absent` when the preference is stored with another type (logged by
// reportPreferenceOfAnotherType): a file edited by hand must not keep the application from
// starting. Other failures of the store pass on.
template <class T> QCoro::Task<T> absentIfWrongType(QCoro::Task<T> read, T absent = T{})
{
    try {
        co_return co_await std::move(read);
    } catch (const QorPreferenceTypeError& error) {
        reportPreferenceOfAnotherType(error);
    }
    co_return absent;
}

} // namespace qor

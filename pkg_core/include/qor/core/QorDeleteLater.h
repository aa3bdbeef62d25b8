#pragma once

#include <QObject>
#include <memory>

namespace qor {

// A unique_ptr deleter for objects that may be inside one of their own signals when their owner
// lets go of them: deleting them there would pull them out from under the signal.
struct QorDeleteLater
{
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <class T> using QorDeleteLaterPtr = std::unique_ptr<T, QorDeleteLater>;

} // namespace qor

#pragma once

#include <qcoro/qcorotask.h>

namespace qor {

// Loads the message catalogues of the current locale.
class IIntlHelper
{
public:
    virtual ~IIntlHelper() = default;
    virtual QCoro::Task<> initializeMessages() = 0;
};

} // namespace qor

#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace qor {

// The application object: text preferences called cookies.
class IApplication
{
public:
    virtual ~IApplication() = default;

    // The text stored under key, or "" when there is none.
    virtual QCoro::Task<QString> getCookie(const QString& key) = 0;
    virtual QCoro::Task<> setCookie(const QString& key, const QString& value) = 0;
};

} // namespace qor

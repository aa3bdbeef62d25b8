#pragma once

#include <QString>

namespace qor {

// Shows a message on the desktop, outside the window. Sending never fails for the caller: a
// desktop without a notification service simply shows nothing.
class DesktopNotifier
{
public:
    virtual ~DesktopNotifier() = default;

    virtual void notify(const QString& summary, const QString& body) = 0;
};

} // namespace qor

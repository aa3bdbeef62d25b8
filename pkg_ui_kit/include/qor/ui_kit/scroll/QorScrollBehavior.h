#pragma once

#include <QInputDevice>
#include <QSet>
#include <memory>

class QWidget;

namespace qor {

// How scrollable areas below a widget answer pointers: which kinds of device may drag the content.
// The default lets touch, pen and trackpad drag, not the mouse.
class QorScrollBehavior
{
public:
    virtual ~QorScrollBehavior() = default;

    virtual QSet<QInputDevice::DeviceType> dragDevices() const;

    // Makes the behaviour apply to host and everything below it.
    static void provide(QWidget* host, std::shared_ptr<const QorScrollBehavior> behavior);
    // The behaviour of the nearest widget at or above widget that has one, else the default.
    static std::shared_ptr<const QorScrollBehavior> of(const QWidget* widget);
};

} // namespace qor

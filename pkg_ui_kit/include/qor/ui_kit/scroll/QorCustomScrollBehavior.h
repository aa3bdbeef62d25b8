#pragma once

#include "qor/ui_kit/scroll/QorScrollBehavior.h"

namespace qor {

// The application's scroll behaviour: the mouse and the trackpad drag scrollable content as touch does.
class QorCustomScrollBehavior : public QorScrollBehavior
{
public:
    QSet<QInputDevice::DeviceType> dragDevices() const override;
};

} // namespace qor

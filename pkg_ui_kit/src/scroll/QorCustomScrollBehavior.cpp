/*
 * Swaps the stylus of the base behaviour for the mouse among the devices that drag content.
 */
#include "qor/ui_kit/scroll/QorCustomScrollBehavior.h"

namespace qor {

QSet<QInputDevice::DeviceType> QorCustomScrollBehavior::dragDevices() const
{
    return {QInputDevice::DeviceType::TouchScreen, QInputDevice::DeviceType::Mouse,
            QInputDevice::DeviceType::TouchPad};
}

} // namespace qor

/*
 * Ties a scroll behaviour to a widget so that everything beneath it can find it. provide() stores
 * it in a carrier object owned by the host, and of() climbs the parent chain to the nearest
 * carrier, or ends at a shared default.
 */
#include "qor/ui_kit/scroll/QorScrollBehavior.h"

#include <QObject>
#include <QWidget>

namespace qor {

namespace {

// Carries a behaviour as a direct child of the widget it applies to.
class ScrollBehaviorCarrier : public QObject
{
public:
    ScrollBehaviorCarrier(QWidget* host, std::shared_ptr<const QorScrollBehavior> behavior)
        : QObject(host), behavior(std::move(behavior))
    {
        // The class has no Q_OBJECT, so findChild cannot tell it from a plain QObject: the name
        // alone picks out the carrier and must stay unique among the host's direct children.
        setObjectName(kName);
    }

    static constexpr const char* kName = "qor.scrollBehavior";
    std::shared_ptr<const QorScrollBehavior> behavior;
};

ScrollBehaviorCarrier* carrierOf(const QWidget* widget)
{
    return widget->findChild<ScrollBehaviorCarrier*>(QString::fromLatin1(ScrollBehaviorCarrier::kName),
                                                     Qt::FindDirectChildrenOnly);
}

} // namespace

QSet<QInputDevice::DeviceType> QorScrollBehavior::dragDevices() const
{
    return {QInputDevice::DeviceType::TouchScreen, QInputDevice::DeviceType::Stylus,
            QInputDevice::DeviceType::TouchPad};
}

void QorScrollBehavior::provide(QWidget* host, std::shared_ptr<const QorScrollBehavior> behavior)
{
    // One carrier per host: providing again replaces the behaviour that later of() calls return.
    if (auto* carrier = carrierOf(host))
        carrier->behavior = std::move(behavior);
    else
        new ScrollBehaviorCarrier(host, std::move(behavior));
}

std::shared_ptr<const QorScrollBehavior> QorScrollBehavior::of(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* carrier = carrierOf(widget))
            return carrier->behavior;
    }
    static const auto fallback = std::make_shared<const QorScrollBehavior>();
    return fallback;
}

} // namespace qor

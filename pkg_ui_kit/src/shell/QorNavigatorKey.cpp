/*
 * Lets code with no widget at hand reach a navigator: navigatorKey() returns one process-wide key,
 * which the navigator's constructor fills through attach().
 */
#include "qor/ui_kit/shell/QorNavigatorKey.h"

#include "qor/ui_kit/shell/QorNavigator.h"

namespace qor {

QorNavigator* QorNavigatorKey::currentState() const
{
    return _navigator.data();
}

QWidget* QorNavigatorKey::currentContext() const
{
    return _navigator.data();
}

void QorNavigatorKey::attach(QorNavigator* navigator)
{
    _navigator = navigator;
}

QorNavigatorKey& navigatorKey()
{
    static QorNavigatorKey key;
    return key;
}

} // namespace qor

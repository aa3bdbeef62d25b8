/*
 * Sets a variable for the object's lifetime; one already set, even to nothing, is neither changed
 * nor removed.
 */
#include "qor/core/QorEnvironmentDefault.h"

#include <QtGlobal>

namespace qor {

QorEnvironmentDefault::QorEnvironmentDefault(const char* name, const QByteArray& value)
    : _name(name), _given(!qEnvironmentVariableIsSet(name) && qputenv(name, value))
{}

QorEnvironmentDefault::~QorEnvironmentDefault()
{
    if (_given)
        qunsetenv(_name);
}

} // namespace qor

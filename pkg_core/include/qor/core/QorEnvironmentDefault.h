#pragma once

#include <QByteArray>

namespace qor {

// Gives an environment variable a value while this lives, unless the environment already has
// the variable: what the user set stands, and programs started afterwards inherit the
// environment as it was.
class QorEnvironmentDefault
{
public:
    QorEnvironmentDefault(const char* name, const QByteArray& value);
    ~QorEnvironmentDefault();
    QorEnvironmentDefault(const QorEnvironmentDefault&) = delete;
    QorEnvironmentDefault& operator=(const QorEnvironmentDefault&) = delete;

private:
    const char* _name;
    bool _given;
};

} // namespace qor

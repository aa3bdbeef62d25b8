#pragma once

#include "qor/pubspec/KeyValue.h"

namespace qor {

// An executable of the package: its name and the script it runs.
class Executable : public KeyValue<QString>
{
public:
    explicit Executable(const QString& name) : KeyValue(name, false) {}
};

} // namespace qor

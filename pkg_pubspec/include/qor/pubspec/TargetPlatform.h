#pragma once

#include "qor/pubspec/KeyValue.h"

namespace qor {

// A platform the package supports; only its name matters.
class TargetPlatform : public KeyValue<QString>
{
public:
    explicit TargetPlatform(const QString& name) : KeyValue(name, false) {}
};

} // namespace qor

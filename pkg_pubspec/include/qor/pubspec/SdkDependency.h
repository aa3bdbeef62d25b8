#pragma once

#include "qor/pubspec/Dependency.h"
#include "qor/pubspec/KeyValue.h"

namespace qor {

// A package that ships with a development kit; the value names the kit.
class SdkDependency : public KeyValue<QString>, public Dependency
{
public:
    explicit SdkDependency(const QString& name) : KeyValue(name, false) {}

    QString sortKey() const override { return QStringLiteral("1: ") + key(); }
    void toJson(nlohmann::ordered_json& map) const override;
};

} // namespace qor

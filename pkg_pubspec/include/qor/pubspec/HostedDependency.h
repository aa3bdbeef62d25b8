#pragma once

#include "qor/pubspec/Dependency.h"
#include "qor/pubspec/KeyValue.h"
#include "qor/pubspec/VersionConstraint.h"

#include <QUrl>

namespace qor {

// A package from a package server, the default one unless hosted is set.
class HostedDependency : public KeyValue<VersionConstraint>, public Dependency
{
public:
    explicit HostedDependency(const QString& name) : KeyValue(name, false) {}

    KeyValue<QUrl> hosted{QStringLiteral("hosted"), true};

    QString sortKey() const override { return QStringLiteral("0: ") + key(); }
    void toJson(nlohmann::ordered_json& map) const override;
};

} // namespace qor

/*
 * Models a dependency found by its folder: the inherited value is the address, and the "2: "
 * prefix sorts it after kit packages and before repository ones.
 */
#pragma once

#include "qor/pubspec/Dependency.h"
#include "qor/pubspec/KeyValue.h"

#include <QUrl>

namespace qor {

// A package in a local folder.
class PathDependency : public KeyValue<QUrl>, public Dependency
{
public:
    explicit PathDependency(const QString& name) : KeyValue(name, false) {}

    QString sortKey() const override { return QStringLiteral("2: ") + key(); }
    void toJson(nlohmann::ordered_json& map) const override;
};

} // namespace qor

#pragma once

#include "qor/pubspec/Dependency.h"
#include "qor/pubspec/KeyValue.h"

#include <QUrl>

namespace qor {

// A package from a source repository, optionally at a ref and in a sub-folder.
class GitDependency : public KeyValue<QUrl>, public Dependency
{
public:
    explicit GitDependency(const QString& name) : KeyValue(name, false) {}

    KeyValue<QString> ref{QStringLiteral("ref"), true};
    KeyValue<QString> path{QStringLiteral("path"), true};

    QString sortKey() const override { return QStringLiteral("4: ") + key(); }
    void toJson(nlohmann::ordered_json& map) const override;
};

} // namespace qor

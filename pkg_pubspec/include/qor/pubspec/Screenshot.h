#pragma once

#include "qor/pubspec/KeyValue.h"

#include <QUrl>

namespace qor {

// One screenshot of the package page.
class Screenshot
{
public:
    KeyValue<QString> description{QStringLiteral("description"), true};
    KeyValue<QUrl> path{QStringLiteral("path"), true};

    bool isPresent() const { return description.isPresent() || path.isPresent(); }
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor

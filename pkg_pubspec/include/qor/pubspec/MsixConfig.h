#pragma once

#include "qor/pubspec/KeyValue.h"

#include <array>

namespace qor {

// Settings of the Windows store installer.
class MsixConfig
{
public:
    static inline const QString kKey = QStringLiteral("msix_config");

    KeyValue<QString> display_name{QStringLiteral("display_name"), true};
    KeyValue<QString> publisher_display_name{QStringLiteral("publisher_display_name"), true};
    KeyValue<QString> identity_name{QStringLiteral("identity_name"), true};
    KeyValue<QString> msix_version{QStringLiteral("msix_version"), true};
    KeyValue<QString> logo_path{QStringLiteral("logo_path"), true};
    KeyValue<QString> output_path{QStringLiteral("output_path"), true};
    KeyValue<QString> output_name{QStringLiteral("output_name"), true};
    KeyValue<QString> certificate_path{QStringLiteral("certificate_path"), true};
    KeyValue<QString> certificate_password{QStringLiteral("certificate_password"), true};
    KeyValue<QString> capabilities{QStringLiteral("capabilities"), true};
    KeyValue<bool> install_certificate{QStringLiteral("install_certificate"), true};

    // The ten text entries in their written order (install_certificate follows them).
    std::array<KeyValue<QString>*, 10> textEntries();
    std::array<const KeyValue<QString>*, 10> textEntries() const;

    // The section counts only with a display name.
    bool isPresent() const { return display_name.isPresent(); }
    void toJson(nlohmann::ordered_json& map) const;
};

} // namespace qor
